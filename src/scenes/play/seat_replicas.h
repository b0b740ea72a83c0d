#pragma once

#include "scenes/player/player_rig.h"

// What each gate of the match shows the other players of its round, beyond the officer: its bombs and their blasts,
// its wire cutter and its bingo board.
namespace velmora::scenes {

/// The seat's cutter, blast and bingo board. The seated player keeps his; the others' give way to copies.
void AddSeatReplicas(Object& scene, Object& booth, int slot, const PlayerRig& rig);

/// The networked templates of those copies, and of the bombs.
void RegisterSeatReplicas();

/// Shown to the others instead of a bomb that one of them handles.
constexpr auto BombReplicaKey = "replicas/bomb";

}  // namespace velmora::scenes
