#include "mobile/camera/camera_rotator.h"

#include "mobile/hands/mobile_interactor.h"

namespace velmora::mobile {
namespace {

/// A fixed measure rather than the frame's length, so that a drag turns as far at any frame rate.
constexpr float SensitivityPixels = 60;

}  // namespace

void CameraRotator::BlockCameraRotationFor(Seconds span) {
    block_.Clear();
    isBlocked_ = true;
    rx::Timer(span).Subscribe(block_, [this] { isBlocked_ = false; });
}

void CameraRotator::Start() {
    mobileInput->OnMoved().Subscribe(*this, [this](const TouchInput& touch) { TouchMoveUpdate(touch); });
}

bool CameraRotator::IsAiming() const {
    const auto aims = [](const auto& hand) { return hand->AimsWithTheView(); };
    const auto isFree = [&](const auto& hand) { return hand->HandIsEmpty() || aims(hand); };
    return std::ranges::any_of(mobileInteractors, aims) && std::ranges::all_of(mobileInteractors, isFree);
}

void CameraRotator::TouchMoveUpdate(const TouchInput& touch) {
    const bool handsAreEmpty =
        std::ranges::all_of(mobileInteractors, [](const auto& hand) { return hand->HandIsEmpty(); });
    if (!(handsAreEmpty || IsAiming()) || isBlocked_ || TouchUtils::IsTouchOverUI(touch)) return;

    const Vec2 turn = TakeDrag(touch) * rotationSensitivity / SensitivityPixels;
    Object& camera = playerCamera->GetObject();
    camera.SetRotation(Euler(EulerAngles(camera.Rotation()) + Vec3(-turn.y, turn.x, 0)));
}

// One move forgets the last finger and one adopts the new, so a brief slip turns nothing. The drag then counts from
// where the finger went down, however many frames that took.
Vec2 CameraRotator::TakeDrag(const TouchInput& touch) {
    if (cameraFingerId_ == touch.touchId) return touch.position - std::exchange(lastPosition_, touch.position);
    cameraFingerId_ = cameraFingerId_ ? std::nullopt : std::optional(touch.touchId);
    lastPosition_ = mobileInput->StartPosition();
    return {};
}

}  // namespace velmora::mobile
