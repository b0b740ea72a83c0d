/*
 * Offers another game through grabbable items and a sign, and remembers per campaign that the
 * offer was taken up. An item's presenter moves from locked, through unlocking, to unlocked: the
 * store button sets activated_ and unlocking_, and a timer clears the latter. The grab and trigger
 * handlers choose between promo, waiting popup and normal use by those two flags. The sign waits
 * for the runtime, then checks the feature toggle and the remote configuration before it shows
 * itself. Both ways record the activation and then open the store page.
 */
#include "commerce/cross_promo/cross_promo.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"
#include "foundation/runtime/runtime.h"

namespace velmora::commerce {
namespace {

using namespace app_services;

// The campaign id fills the braces, so activating one campaign leaves the others as they were.
constexpr auto ActivatedKey = "Velmora.Vantrel.CrossPromoActivated.{}";

struct CrossPromoService final : ICrossPromoService {
    bool GetCrossPromoActivated(const std::string& campaignId) const override {
        return Preferences::GetInt(fmt::format(ActivatedKey, campaignId)) == 1;
    }
    void SetCrossPromoActivated(const std::string& campaignId) override {
        Preferences::SetInt(fmt::format(ActivatedKey, campaignId), 1);
    }
};

/// This device has no store of other games: it notes where the player wanted to go.
struct OpenOtherGamePDP final : IOpenOtherGamePDP {
    void Execute(const std::string& gameId) override {
        TagEvent(EventCategories::Conversion, ConversionEvents::OpenCrossPromoPDP, {{"game_id", gameId}});
        // A store that cannot open is no error of the player's.
        Log::Info("The store page of game {} would open here", gameId);
    }
};

/// The text of a field, whatever the case of its name.
std::string FieldOf(const Json& object, std::string_view name) {
    for (const auto& [key, value] : object.AsObject()) {
        // A field that is not a string is passed over like one that is missing, and the result is
        // then empty.
        if (text::ToLower(key) == text::ToLower(name) && value.Is(Json::Kind::String)) return value.AsString();
    }
    return "";
}

}  // namespace

std::shared_ptr<ICrossPromoService> CrossPromoProvider::GetCrossPromoService() {
    return Provider::Service<ICrossPromoService, commerce::CrossPromoService>("CrossPromoProvider.ICrossPromoService");
}

std::shared_ptr<IOpenOtherGamePDP> CrossPromoProvider::GetOpenOtherGamePdp() {
    return Provider::Service<IOpenOtherGamePDP, commerce::OpenOtherGamePDP>("CrossPromoProvider.GetOpenOtherGamePDP");
}

CrossPromoConfiguration CrossPromoProvider::GetCrossPromoConfiguration() {
    const auto json = RemoteConfigProvider::GetRemoteConfigService()->GetJsonConfig("cross_promo_configuration");
    // A missing configuration, or one that is not an object, gives a default one; the sign asks
    // IsComplete before using it.
    if (!json || !json->Is(Json::Kind::Object)) return {};
    return {FieldOf(*json, "CrossPromoCampaignId"), FieldOf(*json, "CrossPromoSignImageUrl"),
            FieldOf(*json, "CrossPromoGameId")};
}

CrossPromoItemPresenter::CrossPromoItemPresenter(ICrossPromoItem& item, Campaign campaign)
    : item_(item),
      campaign_(std::move(campaign)),
      activated_(CrossPromoProvider::GetCrossPromoService()->GetCrossPromoActivated(campaign_.campaignId)) {
    // An activation stored earlier skips the locked look; the wait is not stored, so such an item
    // starts ready for use.
    if (!activated_) item_.SetLockedTexture();
    item_.OnGrab().Subscribe(subscriptions_, [this] {
        isHeld_ = true;
        OnGrab();
    });
    item_.OnGrabActivated().Subscribe(subscriptions_, [this] { OnTriggered(); });
    // Undoes what OnGrab switched off, in whichever state the item was.
    item_.OnGrabReleased().Subscribe(subscriptions_, [this] {
        isHeld_ = false;
        item_.HidePopups();
        item_.EnableInteractions();
    });
    item_.OnButtonClicked().Subscribe(subscriptions_, [this] { OnStoreButton(); });
}

void CrossPromoItemPresenter::Tag(const std::string& event) const { TagEvent(EventCategories::Gameplay, event); }

void CrossPromoItemPresenter::OnGrab() {
    Tag(campaign_.grabbedEvent);
    if (activated_ && !unlocking_) {
        item_.DisableInteractionsTemporarily().Subscribe(subscriptions_);
        return;
    }
    // Locked or still unlocking: interactions stay off until release or the end of the wait.
    item_.DisableInteractions();
    // Without a popup on grab, the trigger brings it up in OnTriggered.
    if (!item_.ShowUnlockingPopupOnGrab()) return;
    if (!activated_) {
        Tag(campaign_.popupEvent);
        item_.ShowPromo();
    } else {
        item_.ShowUnlockingPopup();
    }
}

void CrossPromoItemPresenter::OnTriggered() {
    if (activated_ && !unlocking_) {
        item_.Activate();
    } else if (!activated_) {
        Tag(campaign_.popupEvent);
        item_.ShowPromo();
    } else {
        item_.ShowUnlockingPopup();
    }
}

void CrossPromoItemPresenter::OnStoreButton() {
    // Set and stored before the wait ends, so leaving during it does not lose the activation.
    activated_ = true;
    CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(campaign_.campaignId);
    CrossPromoProvider::GetOpenOtherGamePdp()->Execute(campaign_.gameId);
    item_.ShowUnlockingPopup();
    unlocking_ = true;
    // The timer belongs to subscriptions_, so disposing of those also cancels it.
    rx::Timer(campaign_.unlockDuration).Subscribe(subscriptions_, [this] {
        unlocking_ = false;
        item_.SetUnlockedTexture();
        // Taken while it was locked, it has been harmless in the hand since; it works there now, without being put
        // down and taken again.
        if (isHeld_) item_.EnableInteractions();
    });
}

void CrossPromoSignView::Show() {
    if (off) off->SetActive(false);
    container->SetActive(true);
}

void CrossPromoSignView::Hide() {
    container->SetActive(false);
    if (off) off->SetActive(true);
}

void CrossPromoSignView::SetImage(const std::string& url) {
    // If the picture cannot be loaded the sign is hidden, though Start has shown it.
    loader_->LoadAt(url).Subscribe(
        *this, [this](const std::shared_ptr<Texture>& texture) { image->texture = texture; },
        [this](const Error&) { Hide(); });
}

void CrossPromoSignView::Start() {
    // Made first, because SetImage needs it and the callback below may run at once if the runtime
    // is ready already.
    loader_ = std::make_shared<foundation::LoadSpriteFromUrl>();
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] {
        if (!IsFeatureEnabled(FeatureTogglesIds::CrossPromoEnabled)) {
            Hide();
            return;
        }
        const auto configuration = CrossPromoProvider::GetCrossPromoConfiguration();
        // A sign that would open nothing is better not shown.
        if (!configuration.IsComplete()) {
            Hide();
            return;
        }
        // Shown before the image is requested, so that the Hide of a failed load comes last.
        Show();
        SetImage(configuration.signImageUrl);
        // The configuration is captured by value, since it is a local that ends with this
        // callback. There is no wait here: items created later for this campaign start activated.
        OnButtonClicked().Subscribe(*this, [configuration] {
            CrossPromoProvider::GetCrossPromoService()->SetCrossPromoActivated(configuration.campaignId);
            CrossPromoProvider::GetOpenOtherGamePdp()->Execute(configuration.gameId);
        });
    });
}

}  // namespace velmora::commerce
