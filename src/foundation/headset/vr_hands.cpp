/*
 * Makes the hand models follow the controllers: button pressure sets finger parameters on an
 * animator, and what a hand holds decides whether its model, or another object, is visible.
 */
#include "foundation/headset/vr_hands.h"

#include "engine/core/enum_names.h"

namespace velmora::foundation {
namespace {
constexpr float PressPoint = 0.5f;
}

void HandAnimator::OnEnabled() {
    using enum FingerType;
    Follow(controllerActionGrip, {Middle, Ring, Pinky});
    Follow(controllerActionTrigger, {Index});
    Follow(controllerActionPrimary, {Thumb});
}

void HandAnimator::Follow(const Observable<float>& control, std::vector<FingerType> fingers) {
    // Fingers snap rather than bend gradually: a pressure of 0.5 sets 1, and 0.49 sets 0. The
    // parameter's name is the enumerator's name, so renaming a FingerType also means renaming it
    // in the animator.
    control.Subscribe(registrations_, [this, fingers](float pressure) {
        for (const auto finger : fingers) handAnimator->SetFloat(EnumName(finger), pressure >= PressPoint ? 1 : 0);
    });
}

void HandVisibilityToggle::Start() {
    if (const auto reference = GetObject().GetInParents<InteractorReference>())
        handInteractor_ = reference->nearFarInteractor;
    handModel_ = GetObject().GetInChildren<SkinnedMeshRenderer>();
    // Update uses both references unchecked, so it must not run when either is absent.
    if (!handInteractor_ || !handModel_) SetEnabled(false);
}

void HandVisibilityToggle::Update() {
    // In the Far region the model is left as it last was, so a distant grab does not hide it.
    if (handInteractor_->Region() != SelectionRegion::Far) handModel_->SetEnabled(handInteractor_->IsEmpty());
}

void HideWhileGrabbingNear::OnEnabled() {
    interactor->OnSelectEntered().Subscribe(subscriptions_, [this] { target->SetActive(false); });
    interactor->OnSelectExited().Subscribe(subscriptions_, [this] { target->SetActive(true); });
}

}  // namespace velmora::foundation
