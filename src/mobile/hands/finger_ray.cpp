/*
 * Finds what lies under a point of the screen and which interactable answers for it.
 */
#include "mobile/hands/finger_ray.h"

#include "engine/physics/physics.h"

namespace velmora::mobile {

Ref<Object> ObjectUnderFinger(const Camera& camera, Vec2 screenPosition, float maxDistance, LayerMask layers) {
    // The first hit that qualifies wins, so the hits must come nearest first.
    for (const RayHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(screenPosition), maxDistance, layers)) {
        Object& object = hit.collider->GetObject();
        const auto interactable = InteractableAbove(object);
        if (interactable && !interactable->IsReachedThrough(*hit.collider)) continue;
        // A solid collider ends the search even without an interactable, so nothing behind it is
        // touched.
        if (!hit.collider->isTrigger || interactable) return object;
    }
    return nullptr;
}

Ref<Interactable> InteractableAbove(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const auto interactable = object->Get<Interactable>();
        if (interactable && interactable->IsEnabled()) return interactable;
    }
    return nullptr;
}

}  // namespace velmora::mobile
