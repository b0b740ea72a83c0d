/*
 * Declares both sides of the dog: an interface that reports what happens to him as observables and
 * takes reactions as commands, and a presenter that links them to the game. The presenter knows
 * nothing of animators or colliders.
 */
#pragma once

#include "engine/scene/component.h"

namespace velmora::items {
class IHiddenItemContainer;
}

namespace velmora::waves {
struct PassengerData;
}

namespace velmora::passengers {

class IConsumeTrigger;

class IDogView {
public:
    virtual ~IDogView() = default;

    virtual Observable<Unit> OnDogPet() const = 0;
    // Emits before anyone knows whether he may eat it; the presenter asks that itself.
    virtual Observable<Ref<IConsumeTrigger>> OnConsumeTriggerOffered() const = 0;
    /// After the sniff.
    virtual Observable<Ref<items::IHiddenItemContainer>> OnHiddenItemContainerApproached() const = 0;
    virtual Observable<Unit> OnOtherItemApproached() const = 0;

    virtual void ExpressHappiness() = 0;
    virtual void StanUpAlerted() = 0;
    virtual void BarkAlerted() = 0;
    virtual void Growl() = 0;
    virtual void BeScared() = 0;
    virtual void Die() = 0;
    virtual void Reset() = 0;
    virtual void PlayDiscoverBombFeedback() = 0;
    virtual void PlayRejectFeedback() = 0;
};

/// What the sniffer dog makes of passengers, offerings and bombs.
class DogPresenter {
public:
    /// In percent.
    static constexpr int DogBarkForFoodChance = 50;

    explicit DogPresenter(IDogView& view);

private:
    void WatchPassengers();
    void WatchOfferings();
    void WatchBombs();

    // Only a reference, so the view must outlive the presenter. DogView owns its presenter and
    // drops it when destroyed.
    IDogView& view_;
    CompositeDisposable subscriptions_;
};

}  // namespace velmora::passengers
