#pragma once

#include "mobile/hands/mobile_interactor.h"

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

    /// What the touch under way began on.
    Ref<Interactable> selected_;
};

}  // namespace velmora::mobile
