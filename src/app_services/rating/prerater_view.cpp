#include "app_services/rating/prerater_view.h"

#include "engine/assets/assets.h"
#include "foundation/headset/oculus_store.h"

namespace velmora::app_services {

void StarView::Show(bool filled, bool preview) {
    starFull->SetEnabled(filled);
    starFull->color = preview ? hoverColor : fullColor;
}

void PreraterView::Start() {
    rateUsButton->OnClick().Subscribe(*this, [this] { ShowOnly(raterView); });
    closeButton->OnClick().Subscribe(*this, [this] { GetObject().SetActive(false); });
    presenter_.emplace(*this);
    UpdateStars(0, false);
}

void PreraterView::OpenNativeRate() { foundation::OculusStore::OpenProductPage(); }

void PreraterView::UpdateStars(int rating, bool preview) {
    for (int i = 0; i < std::ssize(ratingButtons); ++i) ratingButtons[i]->Show(i < rating, preview);
}

Observable<int> PreraterView::OnAnyStar(Observable<Unit> (ui::Control::*event)() const) const {
    std::vector<Observable<int>> stars;
    for (const Ref<StarView>& star : ratingButtons)
        stars.push_back(std::invoke(event, *star->button).Select([rating = star->rating] { return rating; }));
    return rx::Merge(stars);
}

void PreraterView::ShowOnly(const Ref<Object>& page) {
    for (const Ref<Object>& each : {claimView, waitingRateView, raterView, lowRateView, goodRateView, rateCompleteView})
        each->SetActive(each == page);
}

void PreraterView::ShowSoon(Ref<Object> page) {
    rx::Timer(VerdictDelay).Subscribe(*this, [this, page] { ShowOnly(page); });
}

void PreraterRewardGiverView::Start() {
    if (PreraterProvider::GetService()->IsRateCompleted())
        Assets::Get<ObjectTemplate>(reward)->Instantiate(GetObject().GetPose());
}

}  // namespace velmora::app_services
