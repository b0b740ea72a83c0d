#pragma once

#include "engine/scene/object.h"

// The scenes of single play. Each is a place with one working booth in it.
namespace velmora::scenes {

/// "Main": the classic terminal.
void BuildMain(Object& scene);

/// "MainSkineable": the same game in the current skin's environment.
void BuildMainSkineable(Object& scene);

/// "GameplaySentrova": the bomb mode, in the classic terminal.
void BuildGameplaySentrova(Object& scene);
/// "Multiplayer": the hall of three booths, where three players judge their own lines against the clock.
void BuildMultiplayer(Object& scene);
/// The networked templates that the match spawns.
void RegisterMatchReplicas();

}  // namespace velmora::scenes
