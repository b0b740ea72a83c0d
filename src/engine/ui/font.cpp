/*
 * Looks up glyphs through FreeType and keeps their pictures as distance fields in large shared
 * pages. `FindGlyph` and `FindIcon` yield only an index and an advance. The picture is made when
 * `GlyphAtlas::Find` first meets the glyph: `Render` draws it, `Reserve` finds it a place, and the
 * entry is kept for later calls. Measures are handed out in ems, so one picture serves every text
 * size.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/error.h"

namespace velmora::ui {
namespace {

// Indexed by the value of `Typeface`, so the order must match that enum.
constexpr std::array FontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr auto IconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

constexpr int FieldPixelsPerEm = 64;
constexpr int PageSize = 2048;

class Fonts {
public:
    static Fonts& Shared() {
        static Fonts fonts;
        return fonts;
    }

    FT_Face Face(Typeface typeface) {
        const auto index = std::size_t(typeface);
        // A font file is opened when first needed, so a missing one throws only once something
        // uses it.
        if (!faces_[index]) {
            if (FT_New_Face(library_, FontFiles[index], 0, &faces_[index]) != 0)
                throw Exception("Velmora.Ui.FontNotFoundException", std::string("Cannot read ") + FontFiles[index]);
            FT_Set_Pixel_Sizes(faces_[index], 0, FieldPixelsPerEm);
        }
        return faces_[index];
    }

private:
    Fonts() {
        FT_Init_FreeType(&library_);
        // The spread is how far the field reaches beyond the outline, in pixels. It has to agree
        // with the reach given to each page in `Reserve`.
        const FT_Int spread = FT_Int(FieldPixelsPerEm * GlyphAtlas::Reach);
        FT_Property_Set(library_, "bsdf", "spread", &spread);
    }
    // This also closes the faces opened from the library.
    ~Fonts() { FT_Done_FreeType(library_); }

    FT_Library library_ = nullptr;
    std::array<FT_Face, FontFiles.size()> faces_{};
};

/// The icon font has no glyph names; its package lists them as lines of `"name": code,`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> names;
    // If the file cannot be opened the loop does not run, and no icon name is found.
    std::ifstream file(IconNamesFile);
    for (std::string line; std::getline(file, line);) {
        char name[64];
        unsigned code = 0;
        // Both parts must match, which skips every other kind of line. The width of 63 leaves room
        // for the closing zero in `name`. The first of two equal names is kept.
        if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &code) == 2) names.emplace(name, code);
    }
    return names;
}

}  // namespace

Glyph FindGlyph(Typeface typeface, char32_t character) {
    const FT_Face face = Fonts::Shared().Face(typeface);
    // The index is 0 for a character that the font lacks, which is the font's "missing" glyph.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // The unscaled advance is in font units: 1024 in a font of 2048 units per em becomes 0.5.
    return {typeface, index, float(advance) / face->units_per_EM};
}

std::optional<Glyph> FindIcon(std::string_view name) {
    // Read once, at the first request for an icon.
    static const auto names = ReadIconNames();
    const auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    return FindGlyph(Typeface::Icons, found->second);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph) {
    // The low two bits hold the typeface, enough for four: glyph 5 of typeface 2 has the key 22. A
    // fifth typeface would need another bit.
    const std::uint32_t key = glyph.index << 2 | std::uint32_t(glyph.typeface);
    auto found = entries_.find(key);
    // A blank glyph such as a space is stored too, as an empty entry, so it is not rendered again.
    if (found == entries_.end()) found = entries_.emplace(key, Render(glyph)).first;
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Render(const Glyph& glyph) {
    const FT_Face face = Fonts::Shared().Face(glyph.typeface);
    // Each face has a single slot, which the next load overwrites, so the bitmap is used up before
    // this method returns.
    const FT_GlyphSlot slot = face->glyph;
    // A field made from the bitmap is quicker than one from the outline, and survives overlapping contours.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    // Must come before `pages_.back()`, as it may add the page that the glyph goes on.
    const glm::ivec2 corner = Reserve(size);
    pages_.back()->Write(corner, size, slot->bitmap.buffer, slot->bitmap.pitch);

    // `bitmap_top` is measured from the baseline up to the top row, so the bottom lies one bitmap
    // height below it.
    const Vec2 bottomLeft(slot->bitmap_left, slot->bitmap_top - size.y);
    const Vec2 topLeftUv = Vec2(corner) / float(PageSize);
    const Vec2 bottomRightUv = Vec2(corner + size) / float(PageSize);
    // The v coordinates are swapped because the bitmap's rows run down while the box's y runs up.
    return {{bottomLeft / float(FieldPixelsPerEm), (bottomLeft + Vec2(size)) / float(FieldPixelsPerEm)},
            {{topLeftUv.x, bottomRightUv.y}, {bottomRightUv.x, topLeftUv.y}},
            pages_.size() - 1};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Glyphs stand in rows. One that would cross the right edge starts a new row below the tallest
    // of the current one: at x = 2000 a glyph 80 wide reaches 2080, past 2048.
    if (cursor_.x + size.x > PageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // Only the newest page is filled, which is why `Render` can take the last index. A glyph must
    // be no larger than a page.
    if (pages_.empty() || cursor_.y + size.y > PageSize) {
        pages_.push_back(std::make_unique<DistanceField>(PageSize, FieldPixelsPerEm * Reach));
        cursor_ = {0, 0};
    }
    const glm::ivec2 corner = cursor_;
    // One pixel is left free on each side that a neighbour may follow, so that smooth sampling
    // does not pick up the next glyph.
    cursor_.x += size.x + 1;
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);
    return corner;
}

}  // namespace velmora::ui
