#pragma once

#include "scenes/hud/hud.h"
#include "scenes/items/inspection.h"

namespace velmora::scenes {

/// What single play sells and lends: the coins in the corner, the inventory of tools with its way to the shop, the
/// in-game shop between flights, the avatar's hands, and the other games' props on the desk.
void AddPlayShop(Object& scene, Object& booth, const PlayerRig& rig, const Hud& hud, const Inspection& tools);

/// The panel that offers the expansions still to get between flights, or in a match between its rounds.
void AddInGameShop(Object& scene);

}  // namespace velmora::scenes
