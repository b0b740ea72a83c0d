#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/font.h"

namespace velmora::ui {

/// Icons among letters are this much larger than the text, to carry the same weight.
constexpr float InlineIconScale = 1.15f;

/// What `<sprite=N>` shows.
struct Sprite {
    std::string icon;
    Color color;
};

/// A glyph of a text, with what its tags say about it.
struct Letter {
    char32_t character = 0;
    Glyph glyph;
    std::optional<Color> color;
};

/// A run of letters that stand on one baseline. Its width is a multiple of the text's size.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The line ends inside a word that is longer than a whole line.
    bool splitsWord = false;
};

/// Makes outside text safe to put among tags.
std::string Escape(std::string_view written);

std::vector<Letter> SpellPlain(std::string_view text, Typeface typeface);
/// Reads `<b>`, `<color=#RRGGBB>`, `<color=red>`, their closing tags, `<icon=name>`, `<sprite=N>` and `<lt>`.
/// Anything else between angle brackets is shown as written.
std::vector<Letter> SpellRich(std::string_view text, Typeface typeface, std::span<const Sprite> sprites);

/// Breaks at line feeds, and at spaces and hyphens to stay within the width (a multiple of the text's size).
std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth);

}  // namespace velmora::ui
