#pragma once

#include "engine/core/curve.h"
#include "engine/interaction/grab_interactable.h"
#include "items/api/item_controller.h"

namespace velmora::items {

/// The usual controller: it tells what a hand does with a grab interactable.
class XRGrabInteractableItemController final : public AbstractItemController {
public:
    Ref<GrabInteractable> grabInteractable;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }

    CompositeDisposable listening_;
};

/// On a hand: vibrates it on request, and as it moves what asks for that.
class HapticGrabber final : public Component {
public:
    Ref<Hand> xrBaseController;
    bool hasHapticMove = false;
    /// How much of a fading pulse has gone, over its progress.
    Curve vibrationCurve = Curve::Linear(0, 0, 1, 1);
    float amplitude = 1;
    Seconds duration = 50ms;

    void SendHapticImpulse(float pulseAmplitude, Seconds pulseDuration) const;
    /// A pulse that fades over this time.
    void SendHapticImpulse(Seconds timeExtension);
    void SetGrabbing(bool isGrabbing) { isGrabbing_ = isGrabbing; }

private:
    void Update() override;

    bool isGrabbing_ = false;
    Vec3 lastPulsePosition_{0};
};

/// Lets an object vibrate the hand that holds it.
class HapticGrabbable final : public Component {
public:
    Ref<GrabInteractable> xrGrabInteractable;
    float amplitude = 0.8f;
    Seconds duration = 100ms;
    /// The hand then pulses as it moves.
    bool hapticWhenIsGrabbed = false;

    void SendHapticImpulse() const { SendCustomDurationHapticImpulse(duration); }
    void SendCustomDurationHapticImpulse(Seconds customDuration) const;
    /// A pulse that fades over this time.
    void SendHapticImpulse(Seconds timeExtension) const;
    bool IsGrabbed() const { return bool(grabber_); }

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }

    Ref<HapticGrabber> grabber_;
    CompositeDisposable listening_;
};

class DisableComponentsOnGrab final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    std::vector<Ref<Component>> components;

private:
    void Start() override;
};

/// Shows its target for as long as the object is held.
class EnableOnGrab final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<Object> target;

private:
    void Start() override;
};

/// Refuses a second hand.
class OneHandSelectable final : public Component, public ISelectFilter {
public:
    bool CanProcess() const override { return IsRunning(); }
    bool Process(const Hand& hand, const Interactable& interactable) const override;
};

}  // namespace velmora::items
