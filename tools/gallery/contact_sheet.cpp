/*
 * Lays pictures out in a grid on one image. Compose takes the slot size from the first cell,
 * derives the columns and the sheet's size from it, then paints each slot in turn. Captions are
 * drawn as small images of their own, and one caption anywhere makes room for a strip under every
 * row.
 */
#include "contact_sheet.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>

namespace velmora::gallery {
namespace {

constexpr Color Paper = Color::Hex(0xEEF1F4);
constexpr Color Backdrop = Color::Hex(0xC9D3DC);
constexpr Color Ink = Color::Hex(0x1F2F4A);
constexpr int Gap = 4;
constexpr int CaptionHeight = 24;
constexpr float SheetAspect = 1.5f;

/// In large letters if they fit.
Image Caption(std::string text, int width) {
    // Must keep the 16 bytes that stb_easy_font writes for each vertex: three floats, then four
    // bytes of colour.
    struct Corner {
        float x, y, z;
        std::uint32_t color;
    };
    constexpr std::size_t CornersPerLetter = 64;

    std::vector<Corner> corners(text.size() * CornersPerLetter);
    const int strokes =
        stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), int(corners.size() * sizeof(Corner)));
    const float scale = 2 * stb_easy_font_width(text.data()) <= width ? 2 : 1;

    Image caption(width, CaptionHeight);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // A stroke is a quad of four corners; the first and third lie opposite each other, which
        // is enough to fill its rectangle.
        const Corner &from = corners[stroke * 4], &to = corners[stroke * 4 + 2];
        caption.Draw(Image(int((to.x - from.x) * scale), int((to.y - from.y) * scale), Ink), int(from.x * scale),
                     int(from.y * scale));
    }
    return caption;
}

}  // namespace

Image ContactSheet::Compose(int columns) const {
    if (cells_.empty()) return Image(1, 1, Paper);

    const int count = int(cells_.size());
    const int width = cells_.front().picture.Width(), height = cells_.front().picture.Height();
    const bool hasCaptions = std::ranges::any_of(cells_, [](const Cell& cell) { return !cell.caption.empty(); });
    const glm::ivec2 pitch{width + Gap, height + Gap + (hasCaptions ? CaptionHeight : 0)};
    // Ten captioned pictures of 240 by 240 have a pitch of 244 by 268: the root of 10 * 268 / 244
    // * 1.5 is about 4.06, so 5 columns, 2 rows and a sheet of 1224 by 540.
    if (columns <= 0) columns = int(std::ceil(std::sqrt(float(count * pitch.y) / float(pitch.x) * SheetAspect)));
    columns = std::min(columns, count);

    Image sheet(columns * pitch.x + Gap, (count + columns - 1) / columns * pitch.y + Gap, Paper);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * pitch + Gap;
        sheet.Draw(Image(width, height, Backdrop), corner.x, corner.y);
        sheet.Draw(cells_[i].picture, corner.x, corner.y);
        if (hasCaptions) sheet.Draw(Caption(cells_[i].caption, width), corner.x, corner.y + height + Gap / 2);
    }
    return sheet;
}

}  // namespace velmora::gallery
