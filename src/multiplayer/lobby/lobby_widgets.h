#pragma once

#include "app_services/api/analytics.h"
#include "app_services/api/remote_config.h"
#include "backend/api/user_login.h"
#include "engine/interaction/interactable.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/load_sprite_from_url.h"

namespace velmora::multiplayer {

class ILobbyWelcomeScreen {
public:
    virtual ~ILobbyWelcomeScreen() = default;

    virtual void SetPlayerName(const std::string& displayName) = 0;
    virtual void HidePlayerName() = 0;
};

/// Puts the logged-in player's name on the sign, or takes it off when there is none.
class LobbyWelcomeScreenPresenter {
public:
    LobbyWelcomeScreenPresenter(ILobbyWelcomeScreen& view,
                                std::shared_ptr<backend::ILoggedInUserService> loggedInUserService);
    static std::unique_ptr<LobbyWelcomeScreenPresenter> With(
        ILobbyWelcomeScreen& view, std::shared_ptr<backend::ILoggedInUserService> loggedInUserService = nullptr);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// The sign that welcomes the player by name.
class LobbyWelcomeScreen final : public Component, public ILobbyWelcomeScreen {
public:
    Ref<ui::Text> playerNameText;
    Ref<Object> playerName;
    Ref<Object> officer;
    std::string playerNamePrefix;

    void SetPlayerName(const std::string& displayName) override;
    void HidePlayerName() override;

private:
    void Start() override { presenter_ = LobbyWelcomeScreenPresenter::With(*this); }
    void OnDestroyed() override {
        if (presenter_) presenter_->Dispose();
    }

    std::unique_ptr<LobbyWelcomeScreenPresenter> presenter_;
};

class ILobbyRemoteImageView {
public:
    virtual ~ILobbyRemoteImageView() = default;

    virtual void Hide() = 0;
    virtual void SetSprite(std::shared_ptr<Texture> sprite) = 0;
};

/// Fetches the picture whose address a remote value gives, for its view.
class LobbyRemoteImagePresenter {
public:
    LobbyRemoteImagePresenter(ILobbyRemoteImageView& view,
                              std::shared_ptr<app_services::IRemoteConfigService> remoteConfig,
                              std::shared_ptr<foundation::ILoadSpriteFromUrl> loadSprite, std::string key);

    /// Hides the picture until it has come. The download belongs to `owner`; it is polled, and its picture handed
    /// over, on the main thread.
    Disposable Load(Owner& owner);

private:
    ILobbyRemoteImageView& view_;
    std::shared_ptr<app_services::IRemoteConfigService> remoteConfig_;
    std::shared_ptr<foundation::ILoadSpriteFromUrl> loadSprite_;
    std::string key_;
};

/// A picture whose address remote configuration gives. It stays hidden until the picture has come.
class LobbyRemoteImageView final : public Component, public ILobbyRemoteImageView {
public:
    /// Pictures are sampled a level sharper than their size on screen asks, so that their words stay crisp.
    static constexpr float MipMapBias = -1;

    Ref<ui::Image> image;
    std::string remoteConfig;

    void Hide() override { image->GetObject().SetActive(false); }
    void SetSprite(std::shared_ptr<Texture> sprite) override;

private:
    void Start() override;

    std::unique_ptr<LobbyRemoteImagePresenter> presenter_;
};

class ITransferPositionView {
public:
    virtual ~ITransferPositionView() = default;

    virtual Observable<Unit> OnClick() const = 0;
    virtual std::string Destiny() const = 0;
    virtual std::string Source() const = 0;
    virtual void TransferPosition() = 0;
};

/// Tells analytics where the player went, then takes him there.
class TransferPositionPresenter {
public:
    TransferPositionPresenter(ITransferPositionView& view, std::shared_ptr<app_services::IAmplitudeService> analytics);
    static std::unique_ptr<TransferPositionPresenter> With(
        ITransferPositionView& view, std::shared_ptr<app_services::IAmplitudeService> analytics = nullptr);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// Something that takes the player somewhere, and tells analytics where he went and from where.
class TransferPositionBase : public Component, public ITransferPositionView {
public:
    Ref<Object> actorTransform;
    /// The analytics event, and where it was sent from.
    std::string destiny;
    std::string source;

    std::string Destiny() const override { return destiny; }
    std::string Source() const override { return source; }

private:
    void OnCreated() override { presenter_ = TransferPositionPresenter::With(*this); }
    void OnDestroyed() override { presenter_->Dispose(); }

    std::unique_ptr<TransferPositionPresenter> presenter_;
};

/// A button on a screen that takes the player somewhere.
class TransferPositionButton : public TransferPositionBase {
public:
    Ref<ui::Button> button;

    Observable<Unit> OnClick() const override { return button->OnClick(); }
};

/// A button that carries the player to another spot of the lobby. Only the place: which way he looks is his own.
class TransferPositionView final : public TransferPositionButton {
public:
    Ref<Object> destinyPositionTransform;

    void TransferPosition() override { actorTransform->SetPosition(destinyPositionTransform->Position()); }
};

/// A button in the world that a hand presses to be carried to another spot of the lobby. A press that follows another
/// within a second is the same press.
class InteractableTransferPositionView final : public TransferPositionBase {
public:
    static constexpr Seconds PressWindow = 1s;

    Ref<Interactable> button;
    Ref<Object> destinyPositionTransform;

    Observable<Unit> OnClick() const override;
    void TransferPosition() override { actorTransform->SetPosition(destinyPositionTransform->Position()); }
};

}  // namespace velmora::multiplayer
