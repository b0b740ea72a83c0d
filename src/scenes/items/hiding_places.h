#pragma once

#include "items/api/hidden_item_area.h"

namespace velmora::scenes {

/// Makes the object a pocket that the wand can find and a finger can empty.
items::HiddenPassengerItemScannerArea& AddPocket(Object& anchor);

/// Gives an item room for another inside it. `bounds` are the item's own.
items::HiddenPassengerItemInsideItemArea& AddHidingPlace(Object& item, const Bounds& bounds);

}  // namespace velmora::scenes
