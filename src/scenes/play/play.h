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

}  // namespace velmora::scenes
