#include "app_services/rating/prerater_presenter.h"

#include "app_services/api/analytics.h"

namespace velmora::app_services {

PreraterPresenter::PreraterPresenter(IPreraterView& view) : view_(view) {
    if (service_->HasRating()) {
        view_.ShowRateComplete();
        return;
    }
    service_->IsClaimed() ? view_.ShowWaitingRate() : view_.ShowWaitingClaim();

    view_.OnClaimClicked().Subscribe(subscriptions_, [this] { Claim(); });
    view_.OnRateStarClicked().Subscribe(stars_, [this](int rating) { Rate(rating); });
    view_.OnRateStarHovered().Subscribe(stars_, [this](int rating) { view_.UpdateStars(rating, true); });
    view_.OnRateStarExited().Subscribe(stars_, [this] { view_.UpdateStars(0, true); });
    view_.OnNativeRateClicked().Subscribe(subscriptions_, [this] {
        view_.OpenNativeRate();
        TagEvent(EventCategories::Navigation, "pre_rater");
    });
}

void PreraterPresenter::Claim() {
    service_->SetClaimed();
    view_.ShowWaitingRate();
    AmplitudeProvider::GetAmplitudeService()->SetUserProperty("has_rater_taser", true);
    TagEvent(EventCategories::Navigation, "taser_claimed");
}

void PreraterPresenter::Rate(int rating) {
    stars_.Clear();
    if (service_->HasRating()) return;

    rating < MinGoodRating ? view_.ShowLowRating() : view_.ShowGoodRating();
    view_.UpdateStars(rating, false);
    service_->SaveRating(rating);
    AmplitudeProvider::GetAmplitudeService()->SetUserProperty("has_rated", true);
    TagEvent(EventCategories::Social, "rate", {{"rating", rating}});
}

}  // namespace velmora::app_services
