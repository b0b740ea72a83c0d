#pragma once

#include "engine/render/camera.h"
#include "mobile/touch/mobile_input.h"

namespace velmora::mobile {

class IMobileInteractor;

/// Lets the player look around with one finger while both hands are empty, or while what they hold is aimed with the
/// view. The cinematic camera sets the limits.
class CameraRotator final : public Component {
public:
    Ref<Camera> playerCamera;
    Ref<MobileInput> mobileInput;
    std::vector<Ref<IMobileInteractor>> mobileInteractors;
    /// Degrees for every 60 pixels of drag.
    float rotationSensitivity = 1;

    /// Replaces the block that is pending, also a longer one.
    void BlockCameraRotationFor(Seconds span);
    /// A hand holds what is aimed with the view, and the other hand nothing else.
    bool IsAiming() const;

private:
    void Start() override;
    void TouchMoveUpdate(const TouchInput& touch);
    Vec2 TakeDrag(const TouchInput& touch);

    CompositeDisposable block_;
    bool isBlocked_ = false;
    std::optional<int> cameraFingerId_;
    Vec2 lastPosition_;
};

}  // namespace velmora::mobile
