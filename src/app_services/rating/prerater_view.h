#pragma once

#include "app_services/rating/prerater_presenter.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace velmora::app_services {

class StarView final : public Component {
public:
    Ref<ui::Button> button;
    int rating = 0;
    Ref<ui::Graphic> starFull;
    Color hoverColor{0.5f, 0.5f, 0.5f};
    Color fullColor;

    void Show(bool filled, bool preview);
};

/// The rating panel: one of its six pages at a time.
class PreraterView final : public Component, public IPreraterView {
public:
    Ref<Object> claimView, waitingRateView, raterView, lowRateView, goodRateView, rateCompleteView;
    Ref<ui::Button> claimRewardButton, rateUsButton, nativeRateButton, closeButton;
    std::vector<Ref<StarView>> ratingButtons;

private:
    /// The stars stay in view for a moment, as they were given.
    static constexpr auto VerdictDelay = 1s;

    void Start() override;

    void ShowRateComplete() override { ShowOnly(rateCompleteView); }
    void ShowWaitingClaim() override { ShowOnly(claimView); }
    void ShowWaitingRate() override { ShowOnly(waitingRateView); }
    void ShowGoodRating() override { ShowSoon(goodRateView); }
    void ShowLowRating() override { ShowSoon(lowRateView); }
    void OpenNativeRate() override;
    void UpdateStars(int rating, bool preview) override;

    Observable<Unit> OnClaimClicked() const override { return claimRewardButton->OnClick(); }
    Observable<Unit> OnNativeRateClicked() const override { return nativeRateButton->OnClick(); }
    Observable<int> OnRateStarClicked() const override { return OnAnyStar(&ui::Control::OnClick); }
    Observable<int> OnRateStarHovered() const override { return OnAnyStar(&ui::Control::OnEnter); }
    Observable<int> OnRateStarExited() const override { return OnAnyStar(&ui::Control::OnExit); }

    Observable<int> OnAnyStar(Observable<Unit> (ui::Control::*event)() const) const;
    void ShowOnly(const Ref<Object>& page);
    void ShowSoon(Ref<Object> page);

    std::optional<PreraterPresenter> presenter_;
};

/// Puts the reward on this spot for a player whose rating is complete.
class PreraterRewardGiverView final : public Component {
public:
    /// The key of the reward's template.
    std::string reward;

private:
    void Start() override;
};

}  // namespace velmora::app_services
