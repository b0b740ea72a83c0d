#pragma once

#include "engine/scene/object.h"

namespace velmora::scenes {

/// The furniture of one booth with its colliders, from the desk to the gate, as scenes/booth/layout.h has it.
/// Returns the hinge of the detention room's door, for the booth whose passengers swing it.
Object& AddBoothFittings(Object& booth);

}  // namespace velmora::scenes
