/*
 * Chooses at most one limited-time offer at start-up and sees it through to an answer. The views
 * build their presenters once the VR runtime is ready; LtoManagerView then walks its list and
 * shows the first view that agrees. Showing an offer subscribes its presenter to the two buttons.
 * A completed purchase or a rejection sets the mark that ShouldShowOffer() checks and hides the
 * popup, while merely showing the offer, or a failed purchase, leaves no mark.
 */
#include "commerce/offers/limited_time_offers.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/feature_toggles.h"
#include "backend/api/user_login.h"
#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "foundation/runtime/runtime.h"

namespace velmora::commerce {
namespace {

using namespace app_services;

// Offered in the second session alone: the count is compared for equality, so a session 2 spent
// with the feature off is not made up for in session 3.
class SentrovaSpecialOfferPresenter final : public LtoPresenter {
public:
    using LtoPresenter::LtoPresenter;

    bool ShouldShowOffer() const override {
        return IsFeatureEnabled(FeatureTogglesIds::IsSentrovaSpecialOfferEnabled) &&
               !WasOffered(OfferConstants::SentrovaSpecialOfferOffered) &&
               backend::UserLoginProvider::GetSessionCount()->Execute() == SessionToOfferIn;
    }
    void TrackShow() override { TagEvent(EventCategories::Navigation, NavigationEvents::ViewSentrovaSpecialOffer); }
    void TrackRejectConversion() override {
        TagEvent(EventCategories::Conversion, ConversionEvents::RejectSentrovaSpecialOffer, {});
    }
    void SetAsOffered() override { MarkOffered(OfferConstants::SentrovaSpecialOfferOffered); }
    std::string GetProductId() const override { return ProductIds::SentrovaSpecialOffer; }

private:
    static constexpr int SessionToOfferIn = 2;
};

// Offered from the third session on, until it is marked as offered or a related product is owned.
class ComboPackSpecialOfferPresenter final : public LtoPresenter {
public:
    using LtoPresenter::LtoPresenter;

    bool ShouldShowOffer() const override {
        // One owned id is enough to rule the offer out, the pack's own included. In session 3 with
        // no mark and none owned the answer is yes; with only PremiumTools owned it is no.
        constexpr std::array Related{ProductIds::Sentrova, ProductIds::SentrovaSpecialOffer, ProductIds::PremiumTools,
                                     ProductIds::PremiumToolsSpecialOffer, ProductIds::ComboPackSpecialOffer};
        return !WasOffered(OfferConstants::ComboPackSpecialOfferOffered) &&
               backend::UserLoginProvider::GetSessionCount()->Execute() >= FirstSessionToOfferIn &&
               std::ranges::none_of(Related, [](const char* id) { return IsOwned(id); });
    }
    void TrackShow() override { TagEvent(EventCategories::Navigation, NavigationEvents::ViewComboPackSpecialOffer); }
    void TrackRejectConversion() override {
        TagEvent(EventCategories::Conversion, ConversionEvents::RejectComboPackSpecialOffer, {});
    }
    void SetAsOffered() override { MarkOffered(OfferConstants::ComboPackSpecialOfferOffered); }
    std::string GetProductId() const override { return ProductIds::ComboPackSpecialOffer; }

private:
    static constexpr int FirstSessionToOfferIn = 3;
};

}  // namespace

std::unique_ptr<PremiumItemsSpecialOfferPresenter> PremiumItemsSpecialOfferPresenter::With(
    ILtoView& view, std::shared_ptr<backend::IGetSessionCount> getSessionCount,
    std::shared_ptr<IGetSpecialOfferOffered> getSpecialOfferOffered,
    std::shared_ptr<ISetSpecialOfferAsOffered> setSpecialOfferAsOffered,
    std::shared_ptr<app_services::IAmplitudeService> amplitudeService) {
    // Only the collaborators left null come from the providers, so a caller can replace one and
    // keep the rest. The constructor itself fills nothing in and needs all four.
    if (!getSessionCount) getSessionCount = backend::UserLoginProvider::GetSessionCount();
    if (!getSpecialOfferOffered) getSpecialOfferOffered = LtoProvider::GetSpecialOfferOffered();
    if (!setSpecialOfferAsOffered) setSpecialOfferAsOffered = LtoProvider::SetSpecialOfferAsOffered();
    if (!amplitudeService) amplitudeService = AmplitudeProvider::GetAmplitudeService();
    return std::make_unique<PremiumItemsSpecialOfferPresenter>(
        view, std::move(getSessionCount), std::move(getSpecialOfferOffered), std::move(setSpecialOfferAsOffered),
        std::move(amplitudeService));
}

PremiumItemsSpecialOfferPresenter::PremiumItemsSpecialOfferPresenter(
    ILtoView& view, std::shared_ptr<backend::IGetSessionCount> getSessionCount,
    std::shared_ptr<IGetSpecialOfferOffered> getSpecialOfferOffered,
    std::shared_ptr<ISetSpecialOfferAsOffered> setSpecialOfferAsOffered,
    std::shared_ptr<app_services::IAmplitudeService> amplitudeService)
    : LtoPresenter(view),
      getSessionCount_(std::move(getSessionCount)),
      getSpecialOfferOffered_(std::move(getSpecialOfferOffered)),
      setSpecialOfferAsOffered_(std::move(setSpecialOfferAsOffered)),
      amplitudeService_(std::move(amplitudeService)) {}

// The comparison is strict: the session numbered LastSessionWithoutOffer still gets nothing, and
// the one after it is the first that can. Ownership is not looked at here.
bool PremiumItemsSpecialOfferPresenter::ShouldShowOffer() const {
    return !getSpecialOfferOffered_->Execute(OfferConstants::PremiumToolsSpecialOfferOffered) &&
           getSessionCount_->Execute() > LastSessionWithoutOffer;
}

void PremiumItemsSpecialOfferPresenter::TrackShow() {
    amplitudeService_->TagEvent(EventCategories::Navigation, NavigationEvents::ViewPremiumToolsSpecialOffer);
}

void PremiumItemsSpecialOfferPresenter::TrackRejectConversion() {
    amplitudeService_->TagEvent(EventCategories::Conversion, ConversionEvents::RejectPremiumToolsSpecialOffer, {});
}

void PremiumItemsSpecialOfferPresenter::SetAsOffered() {
    setSpecialOfferAsOffered_->Execute(OfferConstants::PremiumToolsSpecialOfferOffered);
}

std::string PremiumItemsSpecialOfferPresenter::GetProductId() const { return ProductIds::PremiumToolsSpecialOffer; }

void LtoPresenter::Show() {
    TrackShow();
    // Without this, a second Show() would subscribe again and one click would act twice. A
    // purchase under way is held here too, so its outcome is no longer heard after a new Show().
    buttons_.Clear();
    view_.OnPurchaseButtonClicked().Subscribe(buttons_, [this] { OnPurchaseClicked(); });
    view_.OnRejectButtonClicked().Subscribe(buttons_, [this] { OnRejectClicked(); });
}

void LtoPresenter::OnPurchaseClicked() {
    const auto productId = GetProductId(), source = GetSource();
    // Records the click, before it is known whether the purchase succeeds.
    TagEvent(EventCategories::Conversion, ConversionEvents::BuyItemButton, {{"item", productId}, {"source", source}});
    // A failed purchase leaves the offer open, to be tried again, and says so: a store that never got its product
    // list would otherwise leave a button that does nothing.
    GameExpansionsProvider::PurchaseExpansion()
        ->Execute(productId, source)
        .Subscribe(
            buttons_,
            [this] {
                // Marked only now, so an offer whose purchase did not go through can come up
                // again.
                SetAsOffered();
                HidePopup();
            },
            [this](const Error& error) {
                Log::Warning("The offer was not obtained: {}", error.ToString());
                view_.ShowUnavailable();
            });
}

void LtoPresenter::OnRejectClicked() {
    // A refusal sets the same mark as a purchase, so the offer does not come back while the mark
    // stands.
    SetAsOffered();
    TrackRejectConversion();
    HidePopup();
}

void LtoView::OnCreated() {
    // Until the runtime is ready presenter_ is null, and ShouldShowOffer() answers no.
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] { presenter_ = GetPresenter(); });
}

void LtoView::OnDestroyed() {
    // The view can be destroyed before the runtime was ready, with no presenter made.
    if (presenter_) presenter_->Dispose();
}

// An inactive object switches its offer off without the presenter being asked.
bool LtoView::ShouldShowOffer() const { return GetObject().IsActive() && presenter_ && presenter_->ShouldShowOffer(); }

// Needs a presenter, so it is to be called only after ShouldShowOffer() has said yes.
void LtoView::Show() {
    if (unavailableNote) unavailableNote->SetActive(false);
    content->SetActive(true);
    presenter_->Show();
}

void LtoView::ShowUnavailable() {
    if (unavailableNote) unavailableNote->SetActive(true);
}

Observable<Unit> LtoView::OnPurchaseButtonClicked() const {
    // Lets one click through and drops the rest for a second: of clicks at 0, 0.4 and 1.2 seconds,
    // the first and last count, so a double click starts one purchase.
    return purchaseButton->OnClick().ThrottleFirst(1s, Clock::Real);
}

Observable<Unit> LtoView::OnRejectButtonClicked() const {
    return rejectButton->OnClick().ThrottleFirst(1s, Clock::Real);
}

void LtoManagerView::Start() {
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        // The list's order is the priority: if the second and third both agree, only the second is
        // shown. A view with no presenter yet is passed over, so the views have to hear of
        // readiness before this runs.
        for (const auto& lto : ltos) {
            if (!lto->ShouldShowOffer()) continue;
            lto->Show();
            return;
        }
    });
}

std::unique_ptr<LtoPresenter> SentrovaSpecialOfferView::GetPresenter() {
    return std::make_unique<SentrovaSpecialOfferPresenter>(*this);
}

std::unique_ptr<LtoPresenter> PremiumItemsSpecialOfferView::GetPresenter() {
    return PremiumItemsSpecialOfferPresenter::With(*this);
}

std::unique_ptr<LtoPresenter> ComboPackSpecialOfferView::GetPresenter() {
    return std::make_unique<ComboPackSpecialOfferPresenter>(*this);
}

}  // namespace velmora::commerce
