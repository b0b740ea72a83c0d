#pragma once

#include <span>

#include "items/api/item_data.h"
#include "sheets.h"

namespace velmora::gallery {

/// The pictures that the boards show, halved until they are no larger than the options ask.
Image ItemSheet(std::span<const items::ItemPtr> items, const SheetOptions& options = {});

}  // namespace velmora::gallery
