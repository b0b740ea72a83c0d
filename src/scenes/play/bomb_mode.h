#pragma once

#include "scenes/player/player_rig.h"

namespace velmora::round {
class GameStateController;
}

namespace velmora::scenes {

/// What the bomb mode adds to a checkpoint: its scenery and how it reacts to a bomb, the wire cutter, the tutorial's
/// radio, and the studio where the news of an explosion is watched.
void AddBombMode(Object& scene, Object& booth, const PlayerRig& rig, round::GameStateController& round);

}  // namespace velmora::scenes
