#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace velmora {
class Animator;
}

namespace velmora::round {
class ExplodingWindowsView;
}

// The terminal of single play.
namespace velmora::scenes {

/// What it has in any environment: the floor, the booth's furniture, and all that follows the round's flight.
round::ExplodingWindowsView& AddCheckpointFittings(Object& booth);

/// The hall on a bright morning. Returns the animators of the travellers who wait in it.
std::vector<Ref<Animator>> AddClassicEnvironment(Object& scene);
/// Loads the current skin's environment as a scene of its own, and then takes the loading screen away.
void AddSkinEnvironment(Object& scene);
void RegisterEnvironmentScenes();

}  // namespace velmora::scenes
