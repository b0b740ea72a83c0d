#include "mobile/hands/secondary_interactor.h"

#include "mobile/api/mobile_state.h"

namespace velmora::mobile {
namespace {

/// A tap that slips a little must not turn the camera.
constexpr auto RotationBlockAtTouch = 200ms;

}  // namespace

void MobileSecondaryInteractor::GrabObject(Interactable& interactable) {
    ReleaseGrabbedObject();
    if (dynamic_cast<GrabInteractable*>(&interactable)) Grab(interactable);
}

void MobileSecondaryInteractor::Grab(Interactable& interactable) { MobileInteractor::Grab(interactable); }

void MobileSecondaryInteractor::ReleaseGrabbedObject() { MobileInteractor::ReleaseGrabbedObject(); }

void MobileSecondaryInteractor::OnStart() { MobileInteractor::OnStart(); }

bool MobileSecondaryInteractor::ShouldReleaseObjectOnTravel(int node) const { return node != CameraNodes::Passenger; }

void MobileSecondaryInteractor::TouchBeganUpdate(const TouchInput& touch) {
    if (TouchUtils::IsTouchOverUI(touch)) return;
    cameraRotator->BlockCameraRotationFor(RotationBlockAtTouch);
    selected_ = GetInteractableAt(touch.position);
}

void MobileSecondaryInteractor::TouchReleaseUpdate(const TouchInput& touch) {
    if (!TouchUtils::IsTouchOverUI(touch)) TryToReleaseOrGrabOrPress(touch);
    moving_ = false;
}

}  // namespace velmora::mobile
