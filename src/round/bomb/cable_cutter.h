#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "round/bomb/cable_view.h"

namespace velmora {
class GrabInteractable;
}
namespace velmora::foundation {
class LocalizedAudioResource;
}

// The cutter that cuts the bomb's wires.
namespace velmora::round {

/// The cutter as its presenter sees it.
class ICableCutterView {
public:
    virtual ~ICableCutterView() = default;

    /// The wires between the jaws when they shut, in the order they came between them.
    virtual Observable<std::vector<Ref<CableView>>> OnCutCable() const = 0;
};

/// Cuts the first wire of a set that the cutter reports.
class CableCutterPresenter {
public:
    static std::unique_ptr<CableCutterPresenter> With(ICableCutterView& view);
    void Dispose() { disposables_.Dispose(); }

private:
    CompositeDisposable disposables_;
};

/// A cutter whose jaws close as it is squeezed, and which cuts the wire between them.
class CableCutterView final : public Component, public ICableCutterView {
public:
    /// How long the jaws take to close on a wire that a tap brought them to.
    static constexpr auto ReachTime = 350ms;

    Ref<GrabInteractable> interactable;
    Ref<Object> upperPart;
    Ref<Object> lowerPart;
    /// How far each hand squeezes the handles, read from the hand that holds it.
    InputAction leftInput;
    InputAction rightInput;
    /// The jaw angles when open.
    Vec3 defaultUpperPartLocalEulerAngles;
    Vec3 defaultLowerPartLocalEulerAngles;
    /// How far along +Z of the cutter its jaws meet.
    Vec3 jawOffset;
    Ref<foundation::LocalizedAudioResource> closeAudioResource;

    Observable<std::vector<Ref<CableView>>> OnCutCable() const override { return onCutCable_; }
    /// 0 is open, 1 shut.
    void ApplySqueeze(float squeeze);
    /// Brings the jaws round the wire, shuts them and cuts; then the cutter goes back to its place.
    void ReachFor(CableView& cable);

private:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;
    void Cut();
    void AddTarget(const Ref<CableView>& cable);

    std::unique_ptr<CableCutterPresenter> presenter_;
    std::vector<Ref<CableView>> cablesOnTarget_;
    Subject<std::vector<Ref<CableView>>> onCutCable_;
    Pose home_;
    CompositeDisposable reaching_;
    /// While it closes on a tapped wire by itself, the hands' squeeze waits.
    bool isReaching_ = false;
};

}  // namespace velmora::round
