#pragma once

#include "scenes/hud/hud.h"
#include "scenes/player/player_rig.h"

namespace velmora::round {
class GameStateController;
}

namespace velmora::scenes {

/// The jaws open by this much either way.
constexpr float WireCutterJawOpenYaw = 16;

/// The cutter on the desk, which a tap on a bomb's wire brings to it. Held, it closes as far as its hand's trigger is
/// pulled.
Object& AddWireCutter(Object& booth, const Hand& leftHand, const Hand& rightHand);

/// What the bomb mode adds to a checkpoint: its scenery and how it reacts to a bomb, the wire cutter, the tutorial's
/// radio, and the studio where the news of an explosion is watched.
void AddBombMode(Object& scene, Object& booth, const PlayerRig& rig, const Hud& hud, round::GameStateController& round);

}  // namespace velmora::scenes
