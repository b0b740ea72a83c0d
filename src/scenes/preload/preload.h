#pragma once

#include "engine/scene/object.h"

namespace velmora::scenes {

/// The first scene: the start-up runner, with its behaviours and all that outlives the other scenes.
void BuildPreload(Object& scene);

/// What is shown between two scenes.
void BuildLoading(Object& scene);

}  // namespace velmora::scenes
