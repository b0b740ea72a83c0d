#pragma once

#include "engine/scene/object.h"

namespace velmora::scenes {

/// What the checkpoint of single play has in any environment: the floor to stand on, and the booth's furniture.
void AddCheckpointFittings(Object& booth);

/// The hall on a bright morning.
void BuildClassicEnvironment(Object& scene);

}  // namespace velmora::scenes
