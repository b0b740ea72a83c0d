#pragma once

#include "app_services/api/prerater.h"
#include "engine/reactive/observable.h"

namespace velmora::app_services {

class IPreraterView {
public:
    virtual ~IPreraterView() = default;

    virtual void ShowRateComplete() = 0;
    virtual void ShowWaitingClaim() = 0;
    virtual void ShowWaitingRate() = 0;
    virtual void OpenNativeRate() = 0;
    virtual void ShowGoodRating() = 0;
    virtual void ShowLowRating() = 0;
    virtual void UpdateStars(int rating, bool preview) = 0;

    virtual Observable<Unit> OnClaimClicked() const = 0;
    virtual Observable<Unit> OnNativeRateClicked() const = 0;
    // Each gives the star's value.
    virtual Observable<int> OnRateStarClicked() const = 0;
    virtual Observable<int> OnRateStarHovered() const = 0;
    virtual Observable<int> OnRateStarExited() const = 0;
};

/// Asks once for a rating, and sends a good one on to the store.
class PreraterPresenter {
public:
    explicit PreraterPresenter(IPreraterView& view);

private:
    static constexpr int MinGoodRating = 4;

    void Claim();
    void Rate(int rating);

    IPreraterView& view_;
    std::shared_ptr<IPreraterService> service_ = PreraterProvider::GetService();
    CompositeDisposable stars_;
    CompositeDisposable subscriptions_;
};

}  // namespace velmora::app_services
