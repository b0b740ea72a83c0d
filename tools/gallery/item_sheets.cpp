/*
 * Makes a sheet cell of each item's image, halving it until its width fits: at a size of 240, 512
 * pixels become 256, then 128.
 */
#include "item_sheets.h"

#include "contact_sheet.h"

namespace velmora::gallery {

Image ItemSheet(std::span<const items::ItemPtr> items, const SheetOptions& options) {
    ContactSheet sheet;
    for (const auto& item : items) {
        Image picture = item->GetImage()->ReadPixels();
        while (picture.Width() > options.size) picture = picture.Halved();
        sheet.Add(std::move(picture), options.hasCaptions ? item->GetItemName() : "");
    }
    return sheet.Compose(options.columns);
}

}  // namespace velmora::gallery
