#pragma once

#include "engine/interaction/interactable.h"
#include "engine/render/camera.h"
#include "mobile/touch/mobile_input.h"

namespace velmora::mobile {

/// Presses the keys of a device, such as the bomb's: every touch counts, however quick, and the hands keep what they
/// hold. A key is an interactable whose object is tagged as one and bears its collider.
class KeyFinger final : public Component {
public:
    Ref<Camera> playerCamera;
    Ref<MobileInput> mobileInput;
    Ref<Hand> finger;
    float maxInteractionDistance = 10;
    LayerMask interactableLayerMask = AllLayers;

private:
    void Start() override;
    void PressKeyUnder(const TouchInput& touch);
};

}  // namespace velmora::mobile
