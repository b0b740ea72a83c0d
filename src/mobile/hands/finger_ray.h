#pragma once

#include "engine/interaction/interactable.h"
#include "engine/render/camera.h"

namespace velmora::mobile {

/// The first object that a finger on this point of the screen would touch. It reaches through triggers that belong to
/// no interactable: a place kept free on the table must not hide what lies in it.
Ref<Object> ObjectUnderFinger(const Camera& camera, Vec2 screenPosition, float maxDistance, LayerMask layers);

/// The nearest enabled one at or above the object.
Ref<Interactable> InteractableAbove(Ref<Object> object);

}  // namespace velmora::mobile
