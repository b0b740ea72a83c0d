#pragma once

#include "engine/interaction/grab_interactable.h"
#include "mobile/camera/camera_rotator.h"

namespace velmora::mobile {

/// What other features see of a virtual hand.
class IMobileInteractor {
public:
    virtual ~IMobileInteractor() = default;

    virtual Observable<Unit> OnObjectGrabbed() const = 0;
    virtual void ReleaseGrabbedObject() = 0;
    virtual bool HandIsEmpty() const = 0;
    /// What it holds points where the camera looks, so a drag aims it instead of letting it go.
    virtual bool AimsWithTheView() const = 0;
    /// Only the secondary hand takes what it is offered.
    virtual void GrabObject(Interactable& interactable) = 0;
};

/// A hand that is driven by a finger instead of a controller.
class MobileInteractor : public Component, public IMobileInteractor {
public:
    Ref<Camera> playerCamera;
    Ref<CameraRotator> cameraRotator;
    Ref<MobileInput> mobileInput;
    Ref<Hand> handInteractor;
    Ref<Object> handTransform;
    float maxInteractionDistance = 10;
    LayerMask interactableLayerMask = AllLayers;
    /// It ignores interactables that bear none of these. No tag may be on both hands, or one tap would act twice.
    std::vector<std::string_view> interactableTags;

    Observable<Unit> OnObjectGrabbed() const override { return onObjectGrabbed_; }
    void ReleaseGrabbedObject() override;
    bool HandIsEmpty() const override { return !grabbedObject_; }
    bool AimsWithTheView() const override;
    void GrabObject(Interactable&) override {}

    /// Swaps what it holds for this. Refused while the finger is dragging.
    virtual void Grab(Interactable& interactable);
    Ref<Interactable> GrabbedObject() const { return grabbedObject_; }
    /// What a finger on this point would give this hand, if anything.
    Ref<Interactable> GetInteractableAt(Vec2 screenPosition) const;

protected:
    virtual void OnStart();
    virtual bool ShouldReleaseObjectOnTravel(int node) const = 0;
    virtual void TouchBeganUpdate(const TouchInput& touch) = 0;
    virtual void TouchMoveUpdate(const TouchInput&) { moving_ = true; }
    virtual void TouchReleaseUpdate(const TouchInput& touch) = 0;

    /// The tap rule.
    void TryToReleaseOrGrabOrPress(const TouchInput& touch);
    /// Lets go of what it holds, so that it returns to its place.
    void PutBackGrabbedObject();
    void ResetHandRotation() { handTransform->SetLocalRotation(initialPose_.rotation); }

    template <class T>
    Ref<T> Held() const {
        return grabbedObject_ ? grabbedObject_->GetObject().Get<T>() : nullptr;
    }
    bool Holds(std::string_view tag) const { return grabbedObject_ && grabbedObject_->GetObject().HasTag(tag); }

    /// The touch under way has become a drag.
    bool moving_ = false;

private:
    void Start() final;

    Ref<Interactable> grabbedObject_;
    /// Relative to the rig, which may be moved to another seat.
    Pose initialPose_;
    Subject<> onObjectGrabbed_;
};

}  // namespace velmora::mobile
