/*
 * Presenters here connect a service or a click to a view interface, and the views turn the calls
 * into changes of scene objects. The welcome sign takes one credential, the remote image goes from
 * a configuration key to an address to a texture, and a transfer button reports to analytics
 * before it moves the player. The callbacks hold their view by reference, so a subscription must
 * end no later than its view: the presenters' Dispose or the owner given to Load sees to that.
 */
#include "multiplayer/lobby/lobby_widgets.h"

#include "multiplayer/api/lobby.h"

namespace velmora::multiplayer {

void LobbyWelcomeScreen::SetPlayerName(const std::string& displayName) {
    playerNameText->SetText(playerNamePrefix + displayName);
}

void LobbyWelcomeScreen::HidePlayerName() {
    playerName->SetActive(false);
    // The officer is optional, while the name object must be set.
    if (officer) officer->SetActive(false);
}

LobbyWelcomeScreenPresenter::LobbyWelcomeScreenPresenter(
    ILobbyWelcomeScreen& view, std::shared_ptr<backend::ILoggedInUserService> loggedInUserService) {
    // Only the first credential counts, so a later change of user does not alter the sign. An
    // error takes the same path as having no name.
    loggedInUserService->GetUserCredential().Take(1).Subscribe(
        subscriptions_, [&view](const backend::UserCredential& player) { view.SetPlayerName(player.displayName); },
        [&view](const Error&) { view.HidePlayerName(); });
}

std::unique_ptr<LobbyWelcomeScreenPresenter> LobbyWelcomeScreenPresenter::With(
    ILobbyWelcomeScreen& view, std::shared_ptr<backend::ILoggedInUserService> loggedInUserService) {
    // The default has to be filled in before construction, because the constructor calls the
    // service at once.
    if (!loggedInUserService) loggedInUserService = backend::UserLoginProvider::LoggedInUserService();
    return std::make_unique<LobbyWelcomeScreenPresenter>(view, std::move(loggedInUserService));
}

LobbyRemoteImagePresenter::LobbyRemoteImagePresenter(ILobbyRemoteImageView& view,
                                                     std::shared_ptr<app_services::IRemoteConfigService> remoteConfig,
                                                     std::shared_ptr<foundation::ILoadSpriteFromUrl> loadSprite,
                                                     std::string key)
    : view_(view), remoteConfig_(std::move(remoteConfig)), loadSprite_(std::move(loadSprite)), key_(std::move(key)) {}

Disposable LobbyRemoteImagePresenter::Load(Owner& owner) {
    // Hiding comes first, so both early ways out, an empty address and a failed download, leave
    // nothing on screen.
    view_.Hide();
    const auto address = remoteConfig_->GetConfig(key_);
    if (address.empty()) return {};
    return loadSprite_->LoadAt(address).Subscribe(
        owner, [&view = view_](const std::shared_ptr<Texture>& sprite) { view.SetSprite(sprite); },
        [&view = view_](const Error&) { view.Hide(); });
}

std::unique_ptr<LobbyRemoteImagePresenter> LobbyProvider::CreateRemoteImagePresenter(ILobbyRemoteImageView& view,
                                                                                     std::string key) {
    return std::make_unique<LobbyRemoteImagePresenter>(
        view, app_services::RemoteConfigProvider::GetRemoteConfigService(),
        std::make_shared<foundation::LoadSpriteFromUrl>(), std::move(key));
}

void LobbyRemoteImageView::SetSprite(std::shared_ptr<Texture> sprite) {
    // The bias is set on the shared texture itself, so other holders of it see it too. It has to
    // precede the move, after which sprite is null.
    sprite->mipMapBias = MipMapBias;
    image->texture = std::move(sprite);
    image->GetObject().SetActive(true);
}

void LobbyRemoteImageView::Start() {
    presenter_ = LobbyProvider::CreateRemoteImagePresenter(*this, remoteConfig);
    // The returned handle can be dropped, since the subscription is tied to this component as its
    // owner.
    presenter_->Load(*this);
}

TransferPositionPresenter::TransferPositionPresenter(ITransferPositionView& view,
                                                     std::shared_ptr<app_services::IAmplitudeService> analytics) {
    // The service is captured by value, which keeps it alive as long as the subscription.
    view.OnClick().Subscribe(subscriptions_, [&view, analytics] {
        analytics->TagEvent(app_services::EventCategories::Navigation, view.Destiny(), {{"source", view.Source()}});
        view.TransferPosition();
    });
}

std::unique_ptr<TransferPositionPresenter> TransferPositionPresenter::With(
    ITransferPositionView& view, std::shared_ptr<app_services::IAmplitudeService> analytics) {
    if (!analytics) analytics = app_services::AmplitudeProvider::GetAmplitudeService();
    return std::make_unique<TransferPositionPresenter>(view, std::move(analytics));
}

Observable<Unit> InteractableTransferPositionView::OnClick() const {
    // The first press passes at once and those within the window are dropped: of presses at 0, 0.4
    // and 1.2 seconds, the first and third pass. Filtering here keeps both the analytics event and
    // the move from happening twice.
    return button->OnSelectEntered().AsUnit().ThrottleFirst(PressWindow, Clock::Real);
}

}  // namespace velmora::multiplayer
