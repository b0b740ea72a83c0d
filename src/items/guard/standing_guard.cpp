/*
 * Links the guard's animations to the game's events. The presenter subscribes to stamp verdicts
 * and to environment events and calls the matching method of the view, which sets a trigger on its
 * animator. The subscriptions belong to the owner and hold the view by reference.
 */
#include "items/guard/standing_guard.h"

#include "passengers/api/stamp.h"
#include "round/api/environment.h"

namespace velmora::items {

void StandingDudivizaGuardPresenter::With(Owner& owner, IStandingDudivizaGuardView& view) {
    using round::EnvironmentEvent;

    passengers::StampEventsProvider::OnStampEvent().Subscribe(
        owner, [&view](passengers::OnStampEvent verdict) { view.PlayPassengerEvaluatedAnimation(verdict.isAccepted); });

    round::EnvironmentProvider::EnvironmentEventSubject().Subscribe(owner, [&view](EnvironmentEvent event) {
        switch (event) {
            case EnvironmentEvent::InitBoarding: return view.PlayIdleAnimation();
            case EnvironmentEvent::Explode: return view.PlayPlaneExplodeAnimation();
            case EnvironmentEvent::Win: return view.PlayWinAnimation();
            case EnvironmentEvent::TimesUp: return view.PlayTimesUpAnimation();
            // These two are listed without a default case, so a compiler that checks switches can
            // point out an event that has been added but not handled.
            case EnvironmentEvent::FlyAway:
            case EnvironmentEvent::FlyAboutToExplode: return;
        }
    });
}

void StandingDudivizaGuardView::PlayPassengerEvaluatedAnimation(bool passengerApproved) {
    animator->SetTrigger(passengerApproved ? "accepted" : "rejected");
}

void StandingDudivizaGuardView::PlayIdleAnimation() {
    animator->SetTrigger("idle");
    // If he is idle already, the trigger would wait and cut his next gesture short.
    rx::NextFrame().Subscribe(*this, [this] { animator->ResetTrigger("idle"); });
}

}  // namespace velmora::items
