#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "foundation/utils/load_sprite_from_url.h"

namespace velmora::commerce {

/// The maker's other games, each promoted by a prop and perhaps by the lobby's sign.
struct CrossPromoCampaignIds {
    static constexpr auto Tuskaroo = "tuskaroo";
    static constexpr auto Mirrowack = "mirrowack";
};

/// Their pages in the store.
struct CrossPromoPDPGameId {
    static constexpr auto Tuskaroo = "1000000000000001";
    static constexpr auto Mirrowack = "1000000000000002";
};

struct CrossPromoConstants {
    static constexpr Seconds TuskarooGauntletUnlockTime = 60s;
    static constexpr Seconds MirrowackUnlockTime = 60s;
};

/// What remote configuration says the sign shows and opens.
struct CrossPromoConfiguration {
    std::string campaignId;
    std::string signImageUrl;
    std::string gameId;

    bool IsComplete() const { return !campaignId.empty() && !signImageUrl.empty() && !gameId.empty(); }
};

/// Whether the player has visited a campaign's game. It stays so.
class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;

    virtual bool GetCrossPromoActivated(const std::string& campaignId) const = 0;
    virtual void SetCrossPromoActivated(const std::string& campaignId) = 0;
};

class IOpenOtherGamePDP {
public:
    virtual ~IOpenOtherGamePDP() = default;

    virtual void Execute(const std::string& gameId) = 0;
};

struct CrossPromoProvider {
    static std::shared_ptr<ICrossPromoService> GetCrossPromoService();
    static std::shared_ptr<IOpenOtherGamePDP> GetOpenOtherGamePdp();
    /// Empty fields when the configuration is missing or no JSON object.
    static CrossPromoConfiguration GetCrossPromoConfiguration();
};

/// A prop that promotes another game: locked until the player has visited that game's page.
class ICrossPromoItem {
public:
    virtual ~ICrossPromoItem() = default;

    virtual bool ShowUnlockingPopupOnGrab() const = 0;
    virtual Observable<Unit> OnGrabActivated() const = 0;
    virtual Observable<Unit> OnGrabReleased() const = 0;
    virtual Observable<Unit> OnButtonClicked() const = 0;
    virtual Observable<Unit> OnGrab() const = 0;
    virtual void Activate() = 0;
    virtual void ShowPromo() = 0;
    virtual void HidePopups() = 0;
    virtual void DisableInteractions() = 0;
    virtual void EnableInteractions() = 0;
    virtual void SetLockedTexture() = 0;
    virtual void SetUnlockedTexture() = 0;
    virtual Observable<Unit> DisableInteractionsTemporarily() = 0;
    virtual void ShowUnlockingPopup() = 0;
};

/// Locks, promotes and unlocks a prop.
class CrossPromoItemPresenter {
public:
    struct Campaign {
        std::string campaignId;
        std::string grabbedEvent;
        std::string popupEvent;
        std::string gameId;
        Seconds unlockDuration;
    };

    CrossPromoItemPresenter(ICrossPromoItem& item, Campaign campaign);

    bool IsActivated() const { return activated_; }
    void Dispose() { subscriptions_.Dispose(); }

private:
    void OnGrab();
    void OnTriggered();
    void OnStoreButton();
    void Tag(const std::string& event) const;

    ICrossPromoItem& item_;
    Campaign campaign_;
    bool activated_;
    bool unlocking_ = false;
    bool isHeld_ = false;
    CompositeDisposable subscriptions_;
};

class ICrossPromoSignView {
public:
    virtual ~ICrossPromoSignView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Observable<Unit> OnButtonClicked() const = 0;
    virtual void SetImage(const std::string& url) = 0;
};

/// The lobby's sign for another game: its picture, and a way to its store page.
class CrossPromoSignView final : public Component, public ICrossPromoSignView {
public:
    /// Shown instead of the sign when it is off.
    Ref<Object> off;
    Ref<Object> container;
    Ref<ui::Image> image;
    Ref<ui::Button> button;

    void Show() override;
    void Hide() override;
    Observable<Unit> OnButtonClicked() const override { return button->OnClick(); }
    void SetImage(const std::string& url) override;

private:
    void Start() override;

    std::shared_ptr<foundation::ILoadSpriteFromUrl> loader_;
};

}  // namespace velmora::commerce
