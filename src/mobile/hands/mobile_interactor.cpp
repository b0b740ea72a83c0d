#include "mobile/hands/mobile_interactor.h"

#include "foundation/layers.h"
#include "items/api/respawnable.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/finger_ray.h"
#include "passengers/api/stamp.h"

namespace velmora::mobile {
namespace {

constexpr auto TapThrottle = 500ms;
constexpr auto ReleaseAfterStamp = 100ms;
/// The finger that stamped is usually still dragging.
constexpr auto RotationBlockAfterStamp = 3s;

}  // namespace

void MobileInteractor::ReleaseGrabbedObject() {
    if (const auto released = std::exchange(grabbedObject_, nullptr)) handInteractor->Release(*released);
    handTransform->SetLocalPose(initialPose_);
}

void MobileInteractor::Grab(Interactable& interactable) {
    if (moving_) return;
    PutBackGrabbedObject();

    grabbedObject_ = interactable;
    ResetHandRotation();
    handTransform->SetPosition(interactable.GetObject().Position());
    if (handInteractor->Select(interactable)) {
        onObjectGrabbed_.OnNext();
    } else {
        MobileInteractor::ReleaseGrabbedObject();
    }
}

void MobileInteractor::OnStart() {
    // A touch that the window cut short never ended, and a new one is no drag yet.
    mobileInput->OnBegan().Subscribe(*this, [this] { moving_ = false; });
    mobileInput->OnBegan().ThrottleFirst(TapThrottle).Subscribe(*this, [this](const TouchInput& touch) {
        TouchBeganUpdate(touch);
    });
    mobileInput->OnMoved().Subscribe(*this, [this](const TouchInput& touch) { TouchMoveUpdate(touch); });
    mobileInput->OnEnded().ThrottleFirst(TapThrottle).Subscribe(*this, [this](const TouchInput& touch) {
        TouchReleaseUpdate(touch);
    });
    passengers::StampEventsProvider::OnStampEvent().Delay(ReleaseAfterStamp).Subscribe(*this, [this] {
        cameraRotator->BlockCameraRotationFor(RotationBlockAfterStamp);
        ReleaseGrabbedObject();
    });
    MobileProvider::GetCurrentCameraNode().Subscribe(*this, [this](int node) {
        if (ShouldReleaseObjectOnTravel(node)) ReleaseGrabbedObject();
    });
    // It was eaten, cleared away or put out of reach.
    handInteractor->OnSelectExited().Subscribe(*this, [this](const Ref<Interactable>& lost) {
        if (lost != grabbedObject_) return;
        ReleaseGrabbedObject();
        // What it was given in its place, as the core of an eaten apple, is held as if tapped.
        if (const auto given = handInteractor->FirstSelected()) Grab(*given);
    });
}

bool MobileInteractor::AimsWithTheView() const { return Holds(foundation::tags::AimedWithTheView); }

Ref<Interactable> MobileInteractor::GetInteractableAt(Vec2 screenPosition) const {
    const auto touched =
        ObjectUnderFinger(*playerCamera, screenPosition, maxInteractionDistance, interactableLayerMask);
    // A key that is switched off must not pass the tap on to its device.
    if (!touched || touched->HasTag(foundation::tags::Key)) return nullptr;
    const auto interactable = InteractableAbove(touched);
    const auto isTagged = [&](std::string_view tag) { return interactable->GetObject().HasTag(tag); };
    return interactable && std::ranges::any_of(interactableTags, isTagged) ? interactable : nullptr;
}

void MobileInteractor::TryToReleaseOrGrabOrPress(const TouchInput& touch) {
    const auto interactable = GetInteractableAt(touch.position);
    if (!interactable) return;
    if (interactable == grabbedObject_) {
        ReleaseGrabbedObject();
    } else if (interactable.As<GrabInteractable>()) {
        Grab(*interactable);
    } else if (HandIsEmpty()) {
        handInteractor->Press(*interactable);
    }
}

void MobileInteractor::PutBackGrabbedObject() {
    if (const auto respawn = Held<items::RespawnRespawnableOnRelease>()) respawn->SetEnabled(true);
    ReleaseGrabbedObject();
}

void MobileInteractor::Start() {
    initialPose_ = {handTransform->LocalPosition(), handTransform->LocalRotation()};
    OnStart();
}

}  // namespace velmora::mobile
