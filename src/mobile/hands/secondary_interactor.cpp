/*
 * Turns taps and swipes into grabbing, releasing, emptying pockets and pulling worn items off. The
 * start of a touch notes what lies under the finger in selected_; a swipe uses that note if the
 * hand is empty, while the lift decides between the tap rule and a pocket. Overrides of Grab and
 * ReleaseGrabbedObject add the item events and collider switching around the base class. The
 * moving_ flag, shared with the base class, keeps a drag from grabbing.
 */
#include "mobile/hands/secondary_interactor.h"

#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "items/api/hidden_item_area.h"
#include "items/api/passenger_item.h"
#include "items/api/respawnable.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/finger_ray.h"

namespace velmora::mobile {
namespace {

/// A tap that slips a little must not turn the camera.
constexpr auto RotationBlockAtTouch = 200ms;
// Lasts as long as a thrown item stays away before it respawns.
constexpr auto RotationBlockAfterThrow = 5s;
// The pause between activating a pocket and asking the hand what it received.
constexpr auto HiddenItemHandOver = 100ms;

}  // namespace

void MobileSecondaryInteractor::GrabObject(Interactable& interactable) {
    // Runs whatever is offered, so an interactable that is not a GrabInteractable still leaves the
    // hand empty.
    ReleaseGrabbedObject();
    if (dynamic_cast<GrabInteractable*>(&interactable)) Grab(interactable);
}

void MobileSecondaryInteractor::Grab(Interactable& interactable) {
    if (moving_) return;
    MobileInteractor::Grab(interactable);
    // Asked after the base call, because HoldsLooseItem and the collider switch look at the object
    // now held.
    if (HoldsLooseItem()) MobileProvider::OnItemGrabbed().OnNext();
    SetHeldCollidersEnabled(false);
}

void MobileSecondaryInteractor::ReleaseGrabbedObject() {
    // Both steps need the object still in the hand: once it is gone, the event would be missed and
    // its colliders would stay off.
    if (HoldsLooseItem()) MobileProvider::OnItemReleased().OnNext();
    SetHeldCollidersEnabled(true);
    MobileInteractor::ReleaseGrabbedObject();
}

void MobileSecondaryInteractor::OnStart() {
    MobileInteractor::OnStart();
    mobileInput->OnSwipe().Subscribe(*this, [this](const TouchInput& swipe) { TouchSwipeUpdate(swipe); });
}

bool MobileSecondaryInteractor::ShouldReleaseObjectOnTravel(int node) const {
    // At the passenger node the hand keeps its item; elsewhere it keeps only what aims with the
    // view.
    return node != CameraNodes::Passenger && !AimsWithTheView();
}

void MobileSecondaryInteractor::TouchBeganUpdate(const TouchInput& touch) {
    if (TouchUtils::IsTouchOverUI(touch)) return;
    cameraRotator->BlockCameraRotationFor(RotationBlockAtTouch);
    selected_ = GetInteractableAt(touch.position);
}

void MobileSecondaryInteractor::TouchReleaseUpdate(const TouchInput& touch) {
    // The end of a drag that aimed is no tap.
    const bool aimed = moving_ && AimsWithTheView();
    if (!aimed && !TouchUtils::IsTouchOverUI(touch)) {
        // Looked for first: a held container is no longer under the finger once the tap has let it go.
        const auto area = GetHiddenArea(touch.position);
        // A pocket shields the limb behind it.
        if (!area || InteractableAbove(area->GetObject())) TryToReleaseOrGrabOrPress(touch);
        if (area) {
            GrabHiddenObject(*area);
        } else {
            selected_ = nullptr;
            SetHeldCollidersEnabled(true);
        }
    }
    // Cleared last, since Grab and GrabHiddenObject refuse while it is set; clearing it sooner
    // would let the end of a drag take something.
    moving_ = false;
}

void MobileSecondaryInteractor::TouchSwipeUpdate(const TouchInput& swipe) {
    if (!selected_ || !HandIsEmpty()) return;
    // Emptying selected_ here means one touch can pull at most one item, even if more swipes
    // follow.
    const Object& object = std::exchange(selected_, nullptr)->GetObject();
    const auto wearable = object.Get<items::PassengerWearableItem>();
    const auto body = object.Get<RigidBody>();
    if (wearable && body) PullOff(*wearable, *body, swipe.movement);
}

// Detaches the worn item and throws it, holding back its respawn until the timer brings it back
// after five seconds.
void MobileSecondaryInteractor::PullOff(items::PassengerWearableItem& wearable, RigidBody& body, Vec2 movement) {
    Object& object = wearable.GetObject();
    if (const auto onRelease = object.Get<items::RespawnRespawnableOnRelease>()) onRelease->SetEnabled(false);
    wearable.SetRespawnable(false);
    object.SetParent(nullptr);
    cameraRotator->BlockCameraRotationFor(RotationBlockAfterThrow);
    // Bound to the wearable, whose reference the callback holds, so the callback does not depend
    // on this hand. Respawning is allowed again just before it is requested.
    rx::Timer(TimeToRespawnWearableThrown).Subscribe(wearable, [&wearable] {
        wearable.SetRespawnable(true);
        wearable.respawnable->RespawnImmediately();
    });
    wearable.Throw();

    // A kinematic body ignores forces, so this must precede AddForce.
    body.SetKinematic(false).useGravity = true;
    // Vertical movement counts twice, for height and depth: a swipe of (30, 40) at factor 1 gives
    // a force of (30, 40, 40).
    body.AddForce(Vec3(movement.x, movement.y, movement.y) * swipeForceFactor);
}

Ref<items::BaseHiddenPassengerItemArea> MobileSecondaryInteractor::GetHiddenArea(Vec2 screenPosition) const {
    // The mask admits only the scan area layer, so colliders on other layers do not block the ray.
    const auto hit = Physics::Raycast(playerCamera->ScreenPointToRay(screenPosition), maxInteractionDistance,
                                      MaskOf(foundation::LayerConstants::PassengerItemScanArea));
    if (!hit) return nullptr;
    const auto area = hit->collider->GetObject().GetInParents<items::BaseHiddenPassengerItemArea>();
    return area && area->HasItem() && area->IsVisible() ? area : nullptr;
}

void MobileSecondaryInteractor::GrabHiddenObject(items::BaseHiddenPassengerItemArea& area) {
    if (moving_) return;
    // Empties the hand before the pocket passes its item to handInteractor.
    PutBackGrabbedObject();
    area.Activate(*handInteractor);
    rx::Timer(HiddenItemHandOver).Subscribe(*this, [this] {
        // The hand may have received nothing, or the item may already be the grabbed one; neither
        // is grabbed again.
        if (const auto taken = handInteractor->FirstSelected(); taken && taken != GrabbedObject()) Grab(*taken);
    });
}

bool MobileSecondaryInteractor::HoldsLooseItem() const {
    // A worn item is excluded, so taking or releasing one sends no item event.
    return Held<items::PassengerItem>() && !Held<items::PassengerWearableItem>();
}

void MobileSecondaryInteractor::SetHeldCollidersEnabled(bool enabled) const {
    const auto item = Held<items::BasePassengerItem>();
    if (!item) return;
    item->SetCollidersEnabledAs(enabled, false);
    // The keys of a held device stay within the finger's reach.
    for (const auto& collider : item->GetObject().GetAllInChildren<Collider>()) {
        if (collider->GetObject().HasTag(foundation::tags::Key)) collider->SetEnabled(true);
    }
}

}  // namespace velmora::mobile
