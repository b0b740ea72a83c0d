#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace velmora {

class Interactable;

enum class HandSide { None, Left, Right };
enum class SelectionRegion { None, Near, Far };

/// Takes, uses and presses interactables. It decides nothing: a finger or a controller tells it what to do.
class Hand final : public Component {
public:
    explicit Hand(HandSide handSide = HandSide::None) : side(handSide) {}

    HandSide side;
    /// Where held things go. Without one, the hand's own object.
    Ref<Object> attachPoint;
    /// Where the other players of a match see held things, when the attach point is nowhere that a body could hold
    /// them, as before a phone's lens. Without one, where they are.
    Ref<Object> shownAttachPoint;

    /// How far each control is pressed, from 0 to 1. Activating sets the trigger.
    ReactiveProperty<float> grip;
    ReactiveProperty<float> trigger;
    ReactiveProperty<float> primary;

    Object& AttachPoint() const { return attachPoint ? *attachPoint : GetObject(); }

    /// True when it holds the interactable afterwards. Selecting again what it already holds does nothing.
    bool Select(Interactable& interactable);
    void Release(Interactable& interactable);
    void ReleaseAll();
    /// Selects and releases at once, whatever else it holds: a click.
    void Press(Interactable& interactable);

    bool IsEmpty() const { return selected_.empty(); }
    bool IsSelecting(const Interactable& interactable) const;
    /// What it has held longest, if anything.
    Ref<Interactable> FirstSelected() const;
    /// Whether what it took last was within reach, or was fetched from afar.
    SelectionRegion Region() const { return IsEmpty() ? SelectionRegion::None : region_; }

    /// Pulls and lets go the trigger of what it holds. Releasing a thing deactivates it first.
    void Activate();
    void Deactivate();

    void Hover(Interactable& interactable);
    void EndHover(Interactable& interactable);

    /// Reaches the haptics on its object or above, if there are any.
    void Vibrate(float amplitude, Seconds duration) const;

    Observable<Ref<Interactable>> OnSelectEntered() const { return selectEntered_; }
    Observable<Ref<Interactable>> OnSelectExited() const { return selectExited_; }

private:
    void OnDisabled() override;

    std::vector<Ref<Interactable>> selected_;
    std::vector<Ref<Interactable>> activated_;
    std::vector<Ref<Interactable>> hovered_;
    SelectionRegion region_ = SelectionRegion::None;
    Subject<Ref<Interactable>> selectEntered_;
    Subject<Ref<Interactable>> selectExited_;
};

/// Where the other players see a part of something: where it is, unless a hand that shows its things elsewhere holds
/// it.
Pose ShownPose(const Object& part);

}  // namespace velmora
