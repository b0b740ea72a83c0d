#pragma once

#include "engine/animation/animator.h"
#include "engine/interaction/interactable.h"
#include "engine/render/renderer.h"

namespace velmora::foundation {

enum class FingerType { None, Thumb, Index, Middle, Ring, Pinky };

/// Curls a hand model's fingers with its controller's buttons, through the animator's parameter of each finger.
class HandAnimator final : public Component {
public:
    /// How far each control is pressed, as a Hand reports it.
    Observable<float> controllerActionGrip;
    Observable<float> controllerActionTrigger;
    Observable<float> controllerActionPrimary;
    Ref<Animator> handAnimator;

private:
    void OnEnabled() override;
    void OnDisabled() override { registrations_.Clear(); }
    void Follow(const Observable<float>& control, std::vector<FingerType> fingers);

    CompositeDisposable registrations_;
};

/// Tells what is under it which hand it belongs to.
class InteractorReference final : public Component {
public:
    Ref<Hand> nearFarInteractor;
};

/// Hides the hand model while the hand holds something close.
class HandVisibilityToggle final : public Component {
    void Start() override;
    void Update() override;

    Ref<Hand> handInteractor_;
    Ref<SkinnedMeshRenderer> handModel_;
};

/// Hides an object while the hand holds anything, near or far.
class HideWhileGrabbingNear final : public Component {
public:
    Ref<Hand> interactor;
    Ref<Object> target;

private:
    void OnEnabled() override;
    void OnDisabled() override { subscriptions_.Clear(); }

    CompositeDisposable subscriptions_;
};

}  // namespace velmora::foundation
