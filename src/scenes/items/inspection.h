#pragma once

#include "items/luggage/luggage_belt.h"
#include "scenes/items/hand_tools.h"

namespace velmora::scenes {

/// What the officer of one booth works with.
struct Inspection {
    items::StampView& approveStamp;
    items::StampView& denyStamp;
    items::ScannerView& wand;
    items::Taser& taser;
    items::PremiumItemsShopMachineView& rack;
    items::LuggageScannerView& belt;
    /// The board that lists the wave's forbidden items.
    Object& forbiddenItems;
    Object& guard;
};

/// The tools, the belt, the rack, the forbidden items' board, the guard and the safe area of a booth, for the player
/// whose rig is `player`. `slot` is its seat in a match.
Inspection AddInspection(Object& booth, Object& player, int slot = 0);

}  // namespace velmora::scenes
