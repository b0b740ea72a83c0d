#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/typesetting.h"

namespace velmora::ui {

/// UTF-8 text. It wraps, then shrinks, and as a last resort ends in an ellipsis, so it never leaves its rectangle.
class Text final : public Placeable<Text, Graphic> {
public:
    explicit Text(std::string text = {}, float size = 20) : size(size), text_(std::move(text)) {}

    float size;
    /// The smallest it may shrink to, as a fraction of `size`.
    float minScale = 0.55f;
    /// The point of the rectangle that the text keeps to.
    Vec2 alignment = Center;
    bool wraps = true;
    /// As a fraction of `size`, up to 0.1.
    float outlineWidth = 0;
    Color outlineColor;
    /// Draws a bar before this letter of the first line.
    std::optional<std::size_t> caret;

    const std::string& GetText() const { return text_; }
    /// Tags are read (see SpellRich) unless the text is plain.
    void SetText(std::string text);
    /// Shows one icon in place of the text.
    void SetIcon(std::string_view name);

    Text& Colored(Color value) { return Set(color, value); }
    Text& Aligned(Vec2 point) { return Set(alignment, point); }
    Text& OneLine() { return Set(wraps, false); }
    Text& Outlined(Color value, float width = 0.08f) { return Set(outlineColor, value).Set(outlineWidth, width); }
    Text& In(Typeface typeface) { return Respell().Set(typeface_, typeface); }
    /// Shows tags as written: for whatever a player or a server wrote.
    Text& Plain() { return Respell().Set(plain_, true); }
    Text& WithSprites(std::vector<Sprite> sprites) { return Respell().Set(sprites_, std::move(sprites)); }

    /// The size at which it is drawn in a rectangle of this size.
    float FittedSize(Vec2 room);
    /// Whether every letter is drawn in a rectangle of this size, none given up for the ellipsis.
    bool IsWhole(Vec2 room) { return !FitTo(room).shortened; }
    Vec2 PreferredSize(float maxWidth) override;
    void Paint(Brush& brush, const Box& box) override;

private:
    /// The text as fitted to a rectangle.
    struct Setting {
        Vec2 room;
        float wantedSize = 0;
        float size = 0;
        std::vector<Letter> letters;
        std::vector<Line> lines;
        bool shortened = false;
    };

    Text& Respell();
    const std::vector<Letter>& Letters();
    std::vector<Line> Break(float width, float textSize);
    const Setting& FitTo(Vec2 room);
    void Shorten(Setting& setting) const;
    void PaintLetters(Brush& brush, const Box& box, bool outline);
    Vec2 LineStart(const Box& box, std::size_t line) const;

    std::string text_;
    Typeface typeface_ = Typeface::Regular;
    bool plain_ = false;
    std::vector<Sprite> sprites_;
    std::optional<std::vector<Letter>> letters_;
    std::optional<Setting> setting_;
};

}  // namespace velmora::ui
