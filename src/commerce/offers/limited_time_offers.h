#pragma once

#include "app_services/api/analytics.h"
#include "backend/api/user_login.h"
#include "commerce/api/offers.h"
#include "engine/ui/controls.h"

namespace velmora::commerce {

class ILtoView {
public:
    virtual ~ILtoView() = default;

    virtual bool ShouldShowOffer() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Observable<Unit> OnPurchaseButtonClicked() const = 0;
    virtual Observable<Unit> OnRejectButtonClicked() const = 0;
    /// Tells the player that the offer cannot be had just now, while it stays open.
    virtual void ShowUnavailable() = 0;
};

/// An offer's rule, its analytics and its product. Buying or refusing it marks it as made, for good.
class LtoPresenter {
public:
    explicit LtoPresenter(ILtoView& view) : view_(view) {}
    virtual ~LtoPresenter() = default;

    virtual void Dispose() { buttons_.Dispose(); }
    virtual bool ShouldShowOffer() const = 0;
    virtual void TrackShow() = 0;
    virtual void TrackRejectConversion() = 0;
    virtual void SetAsOffered() = 0;
    virtual std::string GetProductId() const = 0;
    virtual std::string GetSource() const { return "Lobby"; }

    /// Listens to the buttons of a shown popup.
    void Show();

protected:
    static bool WasOffered(const char* offerId) { return LtoProvider::GetSpecialOfferOffered()->Execute(offerId); }
    static void MarkOffered(const char* offerId) { LtoProvider::SetSpecialOfferAsOffered()->Execute(offerId); }

private:
    void OnPurchaseClicked();
    void OnRejectClicked();
    void HidePopup() { view_.Hide(); }

    ILtoView& view_;
    CompositeDisposable buttons_;
};

/// The premium tools at a discount, from the player's second session until he refuses or buys them.
class PremiumItemsSpecialOfferPresenter final : public LtoPresenter {
public:
    /// Each service left out is the shared one.
    static std::unique_ptr<PremiumItemsSpecialOfferPresenter> With(
        ILtoView& view, std::shared_ptr<backend::IGetSessionCount> getSessionCount = {},
        std::shared_ptr<IGetSpecialOfferOffered> getSpecialOfferOffered = {},
        std::shared_ptr<ISetSpecialOfferAsOffered> setSpecialOfferAsOffered = {},
        std::shared_ptr<app_services::IAmplitudeService> amplitudeService = {});

    PremiumItemsSpecialOfferPresenter(ILtoView& view, std::shared_ptr<backend::IGetSessionCount> getSessionCount,
                                      std::shared_ptr<IGetSpecialOfferOffered> getSpecialOfferOffered,
                                      std::shared_ptr<ISetSpecialOfferAsOffered> setSpecialOfferAsOffered,
                                      std::shared_ptr<app_services::IAmplitudeService> amplitudeService);

    bool ShouldShowOffer() const override;
    void TrackShow() override;
    void TrackRejectConversion() override;
    void SetAsOffered() override;
    std::string GetProductId() const override;

private:
    /// A first session is for learning the game.
    static constexpr int LastSessionWithoutOffer = 1;

    std::shared_ptr<backend::IGetSessionCount> getSessionCount_;
    std::shared_ptr<IGetSpecialOfferOffered> getSpecialOfferOffered_;
    std::shared_ptr<ISetSpecialOfferAsOffered> setSpecialOfferAsOffered_;
    std::shared_ptr<app_services::IAmplitudeService> amplitudeService_;
};

/// A popup that proposes one special offer.
class LtoView : public Component, public ILtoView {
public:
    Ref<Object> content;
    Ref<ui::Button> purchaseButton;
    Ref<ui::Button> rejectButton;
    /// Authored inactive: the word that the store could not sell the offer.
    Ref<Object> unavailableNote;

    bool ShouldShowOffer() const override;
    void Show() override;
    void Hide() override { content->SetActive(false); }
    Observable<Unit> OnPurchaseButtonClicked() const override;
    Observable<Unit> OnRejectButtonClicked() const override;
    void ShowUnavailable() override;

protected:
    virtual std::unique_ptr<LtoPresenter> GetPresenter() = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::unique_ptr<LtoPresenter> presenter_;
};

/// Shows, each time the lobby opens, the first of its offers whose rule holds.
class LtoManagerView final : public Component {
public:
    std::vector<Ref<LtoView>> ltos;

private:
    void Start() override;
};

/// The bomb squad at a discount, in the player's second session.
class SentrovaSpecialOfferView final : public LtoView {
private:
    std::unique_ptr<LtoPresenter> GetPresenter() override;
};

/// The premium tools at a discount, from the player's second session until he refuses or buys them.
class PremiumItemsSpecialOfferView final : public LtoView {
private:
    std::unique_ptr<LtoPresenter> GetPresenter() override;
};

/// The bomb squad and the premium tools together, from the third session, for a player who has neither.
class ComboPackSpecialOfferView final : public LtoView {
private:
    std::unique_ptr<LtoPresenter> GetPresenter() override;
};

}  // namespace velmora::commerce
