/*
 * Gives touches on keys a hand of their own, which selects at the start and releases at the end.
 */
#include "mobile/hands/key_finger.h"

#include "foundation/layers.h"
#include "mobile/hands/finger_ray.h"

namespace velmora::mobile {

void KeyFinger::Start() {
    mobileInput->OnBegan().Subscribe(*this, [this](const TouchInput& touch) { PressKeyUnder(touch); });
    mobileInput->OnEnded().Subscribe(*this, [this] { finger->ReleaseAll(); });
}

void KeyFinger::PressKeyUnder(const TouchInput& touch) {
    // A touch whose end never came would otherwise leave its key held when the next one begins.
    finger->ReleaseAll();
    if (TouchUtils::IsTouchOverUI(touch)) return;
    const auto touched =
        ObjectUnderFinger(*playerCamera, touch.position, maxInteractionDistance, interactableLayerMask);
    if (!touched || !touched->HasTag(foundation::tags::Key)) return;
    if (const auto key = touched->Get<Interactable>()) finger->Select(*key);
}

}  // namespace velmora::mobile
