#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/quad_painter.h"

namespace velmora::ui {

enum class Typeface : std::uint8_t { Regular, Bold, Black, Icons };

/// A character of a typeface. Lengths are fractions of the text's size.
struct Glyph {
    Typeface typeface = Typeface::Regular;
    std::uint32_t index = 0;
    float advance = 0;
};

Glyph FindGlyph(Typeface typeface, char32_t character);
/// By its name in the Material Icons set, such as "flight_takeoff".
std::optional<Glyph> FindIcon(std::string_view name);

/// The distance fields of the glyphs drawn so far, which stay sharp at any size.
class GlyphAtlas {
public:
    struct Entry {
        /// About the pen's position on the baseline, in fractions of the text's size.
        Box box;
        Box uv;
        std::size_t page = 0;
    };

    /// How far a field reaches beyond its glyph's edge, as a fraction of the text's size.
    static constexpr float Reach = 1.f / 8;

    /// Renders the glyph the first time it is asked for.
    const Entry& Find(const Glyph& glyph);
    DistanceField& Page(std::size_t page) { return *pages_[page]; }

private:
    Entry Render(const Glyph& glyph);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<std::uint32_t, Entry> entries_;
    std::vector<std::unique_ptr<DistanceField>> pages_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

}  // namespace velmora::ui
