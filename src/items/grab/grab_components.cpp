/*
 * Turns what hands do with grab interactables into state, vibration and switched objects. For
 * vibration, a HapticGrabbable finds the HapticGrabber above the hand that takes it, sends its
 * requests there and forgets it on release. The other components react to the same select events,
 * or decide which hand may select at all.
 */
#include "items/grab/grab_components.h"

#include "engine/interaction/hand.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/droppable.h"

namespace velmora::items {
namespace {

/// Metres of travel between two pulses of a moving hand.
constexpr float PulseSpacing = 0.01f;
// Each step of a fading vibration sends a pulse of this length.
constexpr auto FadingPulseLength = 100ms;

/// True at each grab, and false when the last hand lets go.
Observable<bool> HeldChanges(const Interactable& interactable) {
    return interactable.OnSelectEntered()
        .Select([] { return true; })
        .Merge(interactable.OnLastSelectExited().Select([] { return false; }));
}

}  // namespace

// These subscriptions live in listening_, which is cleared on disabling, so enabling again does
// not double them.
void XRGrabInteractableItemController::OnEnabled() {
    grabInteractable->OnSelectEntered().Subscribe(listening_, [this] { selected_.Set(true); });
    grabInteractable->OnSelectExited().Subscribe(listening_, [this] { selected_.Set(false); });
    grabInteractable->OnActivated().Subscribe(listening_, [this] { activated_.Set(true); });
    grabInteractable->OnDeactivated().Subscribe(listening_, [this] { activated_.Set(false); });
}

void HapticGrabber::SendHapticImpulse(float pulseAmplitude, Seconds pulseDuration) const {
    xrBaseController->Vibrate(pulseAmplitude, pulseDuration);
}

// Strength is what the curve leaves over: with the default linear curve, a quarter of the way
// through it is 1 - 0.25 = 0.75.
void HapticGrabber::SendHapticImpulse(Seconds timeExtension) {
    foundation::RxTween::Progress(timeExtension).Subscribe(*this, [this](float progress) {
        SendHapticImpulse(1 - vibrationCurve(progress), FadingPulseLength);
    });
}

void HapticGrabber::Update() {
    const Vec3 position = GetObject().Position();
    // Distance is measured from the last pulse and not the last frame, so slow movement adds up.
    // Steps of 4 millimetres in one direction give a pulse at the third, at 12.
    if (!hasHapticMove || !isGrabbing_ || glm::distance(position, lastPulsePosition_) <= PulseSpacing) return;
    lastPulsePosition_ = position;
    SendHapticImpulse(amplitude, duration);
}

void HapticGrabbable::SendCustomDurationHapticImpulse(Seconds customDuration) const {
    if (grabber_) grabber_->SendHapticImpulse(amplitude, customDuration);
}

void HapticGrabbable::SendHapticImpulse(Seconds timeExtension) const {
    if (grabber_) grabber_->SendHapticImpulse(timeExtension);
}

void HapticGrabbable::OnEnabled() {
    xrGrabInteractable->OnSelectEntered().Subscribe(listening_, [this](const Ref<Hand>& hand) {
        // The result is null when the hand is gone or has no grabber above it, and vibration
        // requests are then ignored.
        grabber_ = hand ? hand->GetObject().GetInParents<HapticGrabber>() : nullptr;
        if (hapticWhenIsGrabbed && grabber_) grabber_->SetGrabbing(true);
    });
    xrGrabInteractable->OnSelectExited().Subscribe(listening_, [this] {
        // The grabber must be told before the reference is dropped, or it would go on pulsing as
        // it moves.
        if (hapticWhenIsGrabbed && grabber_) grabber_->SetGrabbing(false);
        grabber_ = nullptr;
    });
}

void DisableComponentsOnGrab::Start() {
    HeldChanges(*grabInteractable).Subscribe(*this, [this](bool isHeld) {
        for (const auto& component : components) component->SetEnabled(!isHeld);
    });
}

void EnableOnGrab::Start() {
    HeldChanges(*grabInteractable).Subscribe(*this, [this](bool isHeld) { target->SetActive(isHeld); });
    // A grab made before Start raised no event here, so the current state is checked as well.
    if (grabInteractable->IsSelected()) target->SetActive(true);
}

// The hand that already holds the object must pass too, or asking again during the hold would
// refuse it.
bool OneHandSelectable::Process(const Hand& hand, const Interactable& interactable) const {
    return !interactable.IsSelected() || interactable.Holder().Get() == &hand;
}

void Droppable::Drop() {
    if (!grabInteractable) return;
    grabInteractable->CancelSelection();
    grabInteractable->CancelHover();
}

void Droppable::OnEnabled() {
    if (grabInteractable) grabInteractable->SetRegistered(true);
}

void Droppable::OnDisabled() {
    if (grabInteractable) grabInteractable->SetRegistered(false);
}

}  // namespace velmora::items
