/*
 * Separates when the guard reacts from how he moves. The presenter knows only the interface, and
 * the component turns each call into an animator trigger.
 */
#pragma once

#include "engine/animation/animator.h"

namespace velmora::items {

class IStandingDudivizaGuardView {
public:
    virtual ~IStandingDudivizaGuardView() = default;

    virtual void PlayPassengerEvaluatedAnimation(bool passengerApproved) = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayPlaneExplodeAnimation() = 0;
    virtual void PlayWinAnimation() = 0;
    virtual void PlayTimesUpAnimation() = 0;
};

/// Has the guard react to verdicts and to how the flight ends. The owner must not outlive the view.
struct StandingDudivizaGuardPresenter {
    static void With(Owner& owner, IStandingDudivizaGuardView& view);
};

class StandingDudivizaGuardView final : public Component, public IStandingDudivizaGuardView {
public:
    Ref<Animator> animator;
    // Changes only the trigger used for a win; other gestures are unaffected.
    bool danceOnWin = false;

    void PlayPassengerEvaluatedAnimation(bool passengerApproved) override;
    void PlayIdleAnimation() override;
    void PlayPlaneExplodeAnimation() override { animator->SetTrigger("explosion"); }
    void PlayWinAnimation() override { animator->SetTrigger(danceOnWin ? "dance" : "win"); }
    void PlayTimesUpAnimation() override { animator->SetTrigger("timeOut"); }

private:
    // The component is both owner and view, so the subscriptions cannot outlast the view they
    // refer to.
    void Start() override { StandingDudivizaGuardPresenter::With(*this, *this); }
};

}  // namespace velmora::items
