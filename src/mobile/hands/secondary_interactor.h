#pragma once

#include "mobile/hands/mobile_interactor.h"

namespace velmora::items {
class BaseHiddenPassengerItemArea;
class PassengerWearableItem;
}  // namespace velmora::items

namespace velmora::mobile {

/// Works by taps: one takes an item or empties a pocket, the next lets go. A swipe pulls a worn item off.
class MobileSecondaryInteractor final : public MobileInteractor {
public:
    static constexpr auto TimeToRespawnWearableThrown = 5s;

    /// Newtons for each pixel of a swipe.
    float swipeForceFactor = 1;

    void GrabObject(Interactable& interactable) override;
    void Grab(Interactable& interactable) override;
    void ReleaseGrabbedObject() override;

private:
    void OnStart() override;
    bool ShouldReleaseObjectOnTravel(int node) const override;
    void TouchBeganUpdate(const TouchInput& touch) override;
    void TouchReleaseUpdate(const TouchInput& touch) override;

    void TouchSwipeUpdate(const TouchInput& swipe);
    void PullOff(items::PassengerWearableItem& wearable, RigidBody& body, Vec2 movement);
    /// Only one that is showing, with its item still in it.
    Ref<items::BaseHiddenPassengerItemArea> GetHiddenArea(Vec2 screenPosition) const;
    void GrabHiddenObject(items::BaseHiddenPassengerItemArea& area);
    bool HoldsLooseItem() const;
    void SetHeldCollidersEnabled(bool enabled) const;

    /// What the touch under way began on.
    Ref<Interactable> selected_;
};

}  // namespace velmora::mobile
