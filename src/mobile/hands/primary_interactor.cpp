/*
 * Drives the primary hand through one touch, from finger down to finger up. A touch moves a tool
 * already held, or else is ignored over the UI or on a passenger item, and otherwise goes to the
 * tap rule of the base class. Moves go through MoveHeldTool, and the lift lets go.
 */
#include "mobile/hands/primary_interactor.h"

#include "foundation/layers.h"
#include "items/api/passenger_item.h"

namespace velmora::mobile {

namespace tags = foundation::tags;

void MobilePrimaryInteractor::ReleaseGrabbedObject() {
    // Tested before the base call, while the hand still has what Holds looks at.
    if (Holds(tags::Scanner)) mobileScannerBehaviour->ReturnToRest();
    MobileInteractor::ReleaseGrabbedObject();
}

void MobilePrimaryInteractor::TouchBeganUpdate(const TouchInput& touch) {
    if (MoveHeldTool(touch.position) || TouchUtils::IsTouchOverUI(touch)) return;
    const auto touched = GetInteractableAt(touch.position);
    if (touched && touched->GetObject().Get<items::IPassengerItem>()) return;

    TryToReleaseOrGrabOrPress(touch);
    if (Holds(tags::Stamp)) handTransform->SetRotation(Euler(stampHandRotation));
    if (Holds(tags::Scanner)) mobileScannerBehaviour->Take(*Held<GrabInteractable>());
}

void MobilePrimaryInteractor::TouchMoveUpdate(const TouchInput& touch) {
    MobileInteractor::TouchMoveUpdate(touch);
    MoveHeldTool(touch.position);
}

void MobilePrimaryInteractor::TouchReleaseUpdate(const TouchInput& touch) {
    if (Holds(tags::Stamp)) ResetHandRotation();
    // A finger lifted over the UI leaves the tool in the hand, so the next touch goes on moving
    // it.
    if (TouchUtils::IsTouchOverUI(touch)) return;
    moving_ = false;
    ReleaseGrabbedObject();
}

bool MobilePrimaryInteractor::MoveHeldTool(Vec2 screenPosition) {
    if (Holds(tags::Stamp)) {
        MoveOverStampPlane(screenPosition);
    } else if (Holds(tags::Scanner)) {
        mobileScannerBehaviour->Move(screenPosition);
    } else if (const auto swung = Held<InteractOverPassengerBehaviour>()) {
        swung->Move(screenPosition);
    } else {
        return false;
    }
    return true;
}

void MobilePrimaryInteractor::MoveOverStampPlane(Vec2 screenPosition) {
    const Ray ray = playerCamera->ScreenPointToRay(screenPosition);
    constexpr float Parallel = 1e-6f;
    if (std::abs(ray.direction.y) < Parallel) return;
    // With the camera at height 1.6, the plane at 1.0 and a downward slope of -0.5, the distance
    // is 1.2. Zero or less is not in front of the camera, and the hand stays put.
    const float distance = (stampYPosition->Position().y - ray.origin.y) / ray.direction.y;
    if (distance > 0) handTransform->SetPosition(ray.At(distance));
}

}  // namespace velmora::mobile
