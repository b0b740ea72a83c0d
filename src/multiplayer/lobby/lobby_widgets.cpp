#include "multiplayer/lobby/lobby_widgets.h"

#include "app_services/api/analytics.h"
#include "app_services/api/remote_config.h"
#include "backend/api/user_login.h"
#include "foundation/utils/load_sprite_from_url.h"

namespace velmora::multiplayer {

void LobbyWelcomeScreen::SetPlayerName(const std::string& displayName) {
    playerNameText->SetText(playerNamePrefix + displayName);
}

void LobbyWelcomeScreen::HidePlayerName() {
    playerName->SetActive(false);
    if (officer) officer->SetActive(false);
}

void LobbyWelcomeScreen::Start() {
    backend::UserLoginProvider::LoggedInUserService()->GetUserCredential().Take(1).Subscribe(
        *this, [this](const backend::UserCredential& player) { SetPlayerName(player.displayName); },
        [this](const Error&) { HidePlayerName(); });
}

void LobbyRemoteImageView::SetSprite(std::shared_ptr<Texture> texture) {
    image->texture = std::move(texture);
    image->GetObject().SetActive(true);
}

void LobbyRemoteImageView::Start() {
    Hide();
    const auto address = app_services::RemoteConfigProvider::GetRemoteConfigService()->GetConfig(remoteConfig);
    if (address.empty()) return;
    foundation::LoadSpriteFromUrl().LoadAt(address).Subscribe(
        *this, [this](const std::shared_ptr<Texture>& texture) { SetSprite(texture); },
        [this](const Error&) { Hide(); });
}

TransferPositionPresenter::TransferPositionPresenter(ITransferPositionView& view) {
    view.OnClick().Subscribe(subscriptions_, [&view] {
        app_services::TagEvent(app_services::EventCategories::Navigation, view.Destiny(), {{"source", view.Source()}});
        view.TransferPosition();
    });
}

Observable<Unit> InteractableTransferPositionView::OnClick() const {
    return button->OnSelectEntered().AsUnit().ThrottleFirst(PressWindow, Clock::Real);
}

}  // namespace velmora::multiplayer
