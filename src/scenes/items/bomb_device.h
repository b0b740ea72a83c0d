#pragma once

#include "scenes/items/item_parts.h"

namespace velmora::scenes {

/// The catalogue's bomb: four light buttons, a display, a warning light and four wires on the model's anchors. Held, it
/// is shown large and still; a tap on a button presses it, and a tap on a wire brings the cutter to it.
void BuildBombDevice(const ItemParts& item);

}  // namespace velmora::scenes
