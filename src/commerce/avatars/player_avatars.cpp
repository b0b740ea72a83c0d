/*
 * Keeps the player's avatar choice, tells what he owns, and serves both to the rest of the game.
 * PlayerAvatarRuntime::Initialize gives the repository its list, then publishes the saved choice
 * through the shared SelectedAvatar property, then reports purchases. Later choices go through
 * SelectPlayerAvatar, which updates that property, the preferences and analytics. The provider's
 * functions reach shared objects by key, so the repository that was initialized is the one later
 * calls use.
 */
#include "commerce/api/player_avatars.h"
#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "commerce/avatars/player_avatar_runtime.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"
#include "foundation/utils/player_prefs.h"

namespace velmora::commerce {
namespace {

using app_services::AmplitudeProvider;

// Stored choices are found under this text; with another, GetSelected would read the default id 0.
constexpr auto SelectedAvatarKey = "PlayerAvatarRepository.SelectedAvatarId";

class PlayerAvatarRepository final : public IPlayerAvatarRepository {
public:
    // Needs Init first, since avatars_ is null until then.
    PlayerAvatarPtr GetSelected() const override { return avatars_->GetById(prefs_->GetInt(SelectedAvatarKey, 0)); }
    void SetSelected(const PlayerAvatar& avatar) override {
        prefs_->SetInt(SelectedAvatarKey, avatar.id);
        prefs_->Save();
    }
    void Init(std::shared_ptr<const PlayerAvatarList> avatars) override { avatars_ = std::move(avatars); }

private:
    std::shared_ptr<const PlayerAvatarList> avatars_;
    std::unique_ptr<foundation::IPlayerPrefs> prefs_ = std::make_unique<foundation::PlayerPrefsWrapper>();
};

struct PlayerAvatarShopService final : IPlayerAvatarShopService {
    bool IsPurchased(const std::string& productId) const override { return IsOwned(productId); }
    bool IsAvailable(const std::string& productId) const override {
        return GameExpansionsProvider::IsExpansionEnabled()->Execute(productId);
    }
};

}  // namespace

std::string PlayerAvatar::DisplayName() const { return text::Replace(name, "PlayerAvatar_", ""); }

// An unknown id, such as that of an avatar since removed, gives the first one, so the list must
// not be empty.
PlayerAvatarPtr PlayerAvatarList::GetById(int id) const {
    const auto found = std::ranges::find(avatars, id, &PlayerAvatar::id);
    return found == avatars.end() ? avatars.front() : *found;
}

PlayerAvatarStatus GetPlayerAvatarStatus::Execute(const PlayerAvatar& avatar) const {
    // An avatar without a product is free. Ownership is asked before availability, so a bought
    // avatar stays unlocked even when its expansion is disabled.
    if (avatar.productId.empty() || shop_->IsPurchased(avatar.productId)) return PlayerAvatarStatus::Unlocked;
    return shop_->IsAvailable(avatar.productId) ? PlayerAvatarStatus::Locked : PlayerAvatarStatus::Unavailable;
}

void LoadSelectedAvatar::Execute() const {
    const auto avatar = PlayerAvatarsProvider::PlayerAvatarRepository()->GetSelected();
    PlayerAvatarsProvider::SelectedAvatar().Set(avatar);
    AmplitudeProvider::GetAmplitudeService()->SetUserProperty("player_avatar", avatar->DisplayName());
}

void SelectPlayerAvatar::Execute(const PlayerAvatarPtr& avatar) const {
    auto selected = PlayerAvatarsProvider::SelectedAvatar();
    // Choosing the worn avatar again does not publish it anew, yet it is still saved and tracked
    // below.
    if (!selected.Value() || !(*selected.Value() == *avatar)) selected.Set(avatar);
    PlayerAvatarsProvider::PlayerAvatarRepository()->SetSelected(*avatar);
    Track(avatar->DisplayName());
}

void SelectPlayerAvatar::Track(const std::string& avatarName) {
    app_services::TagEvent(app_services::EventCategories::Gameplay, "equipped_avatar", {{"avatar", avatarName}});
    AmplitudeProvider::GetAmplitudeService()->SetUserProperty("player_avatar", avatarName);
}

Observable<Unit> PlayerAvatarRuntime::Initialize() {
    // Nothing runs until the result is subscribed to.
    return rx::Defer([this] {
        PlayerAvatarsProvider::PlayerAvatarRepository()->Init(avatars);
        PlayerAvatarsProvider::LoadSelectedAvatar().Execute();
        // StartWith runs the report once at startup; each purchase runs it again from the whole
        // list.
        rx::AnyOf(GameExpansionsProvider::OnExpansionPurchased()).StartWith({}).Subscribe(*this, [this] {
            std::vector<std::string> owned;
            for (const auto& avatar : avatars->avatars) {
                // Free avatars are left out, so with A bought and B free the property is "A"; with
                // nothing bought it is empty.
                if (!avatar->productId.empty() &&
                    PlayerAvatarsProvider::PlayerAvatarShopService()->IsPurchased(avatar->productId))
                    owned.push_back(avatar->DisplayName());
            }
            AmplitudeProvider::GetAmplitudeService()->SetUserProperty("purchased_avatars", text::Join(owned, ","));
        });
        // Initialization finishes at once, while the purchase subscription goes on.
        return rx::Return();
    });
}

ReactiveProperty<PlayerAvatarPtr> PlayerAvatarsProvider::SelectedAvatar() {
    return Provider::Shared<ReactiveProperty<PlayerAvatarPtr>>("PlayerAvatarsProvider.SelectedAvatar");
}

std::shared_ptr<IPlayerAvatarRepository> PlayerAvatarsProvider::PlayerAvatarRepository() {
    // Inside this class the bare name means the member function, so the service class needs its
    // namespace.
    return Provider::Service<IPlayerAvatarRepository, commerce::PlayerAvatarRepository>(
        "PlayerAvatarsProvider.PlayerAvatarRepository");
}

std::shared_ptr<IPlayerAvatarShopService> PlayerAvatarsProvider::PlayerAvatarShopService() {
    return Provider::Service<IPlayerAvatarShopService, commerce::PlayerAvatarShopService>(
        "PlayerAvatarsProvider.PlayerAvatarShopService");
}

Subject<OnAvatarTapped> PlayerAvatarsProvider::OnAvatarTapped() {
    return Provider::Shared<Subject<commerce::OnAvatarTapped>>("PlayerAvatarsProvider.OnAvatarTapped");
}

GetPlayerAvatarStatus PlayerAvatarsProvider::GetPlayerAvatarStatus() {
    return commerce::GetPlayerAvatarStatus(PlayerAvatarShopService());
}

std::shared_ptr<HandPositions> PlayerAvatarsProvider::GetHandPositions() { return Provider::Service<HandPositions>(); }

Subject<WerewolfHowlEvent> PlayerAvatarsProvider::GetWerewolfHowlEvent() {
    return Provider::Shared<Subject<WerewolfHowlEvent>>("PlayerAvatarsProvider.WerewolfHowlEvent");
}

}  // namespace velmora::commerce
