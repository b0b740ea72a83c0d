#pragma once

#include "engine/ui/layout.h"
#include "multiplayer/match/seating.h"
#include "scenes/player/player_rig.h"

namespace velmora::scenes {

/// The wardrobe under the player's seat, where he changes his avatar and what it wears before a match: the button in
/// the corner that takes him down, and the one that brings him back to his desk.
void AddMatchWardrobe(Object& scene, const PlayerRig& rig, ui::Layout& corner,
                      multiplayer::RepositionOnConfirmPosition& seat);

}  // namespace velmora::scenes
