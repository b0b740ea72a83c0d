#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/tween/rx_tween.h"
#include "multiplayer/lobby/lobby_leaderboard.h"

namespace velmora::mobile {

struct MobileLobbyConstants {
    static constexpr Seconds TravelToIdleDelay = 2s;
};

class ILobbyMenuView {
public:
    virtual ~ILobbyMenuView() = default;

    virtual void HideCanvas() = 0;
    /// Emits once the camera stands at its idle pose.
    virtual Observable<Unit> TravelToIdlePosition() = 0;
    virtual void ShowCanvas() = 0;
    virtual void StartIdleMovement() = 0;
};

/// Holds the menu back while the camera glides into place, then shows it.
class LobbyMenuPresenter {
public:
    explicit LobbyMenuPresenter(ILobbyMenuView& view);

    void Dispose() { disposables_.Dispose(); }

private:
    CompositeDisposable disposables_;
};

/// The lobby's menu, and the camera that glides to its idle pose when the lobby opens and then sways gently sideways.
/// The idle pose is in the space of the camera's parent, so that the camera can be carried to other views.
class LobbyMenuView final : public Component, public ILobbyMenuView {
public:
    Ref<ui::Canvas> canvas;
    Ref<Camera> camera;
    Pose idleStartPosition;
    foundation::Easing travelToIdleAnimationCurve = [](float t) { return t * t * (3 - 2 * t); };
    float amplitude = 0.05f;
    float frequency = 0.5f;

    void HideCanvas() override { canvas->GetObject().SetActive(false); }
    Observable<Unit> TravelToIdlePosition() override;
    void ShowCanvas() override { canvas->GetObject().SetActive(true); }
    void StartIdleMovement() override { idleActive_ = true; }

private:
    static constexpr Seconds TravelTime = 1500ms;

    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    std::unique_ptr<LobbyMenuPresenter> presenter_;
    float noiseSeed_ = 0;
    bool idleActive_ = false;
    float idleTime_ = 0;
};

/// The month's board in two columns: the first five on the left, the rest on the right. With its two switches it
/// shows either the single-play or the match ranking.
class MobileLobbyLeaderboardView final : public multiplayer::LobbyLeaderboardView,
                                         public multiplayer::ILobbyWithMultiplayerLeaderboardView {
public:
    Ref<Object> rankingItemsLeftContainer;
    Ref<Object> rankingItemsRightContainer;
    Ref<Object> itemsContainer;
    Ref<Object> popupContainer;
    Ref<Object> officerOfTheMonthContainer;
    /// Optional: without them the board shows single play alone.
    Ref<ui::Toggle> singleplayerToggle;
    Ref<ui::Toggle> multiplayerToggle;
    Ref<Object> singleplayerTexts;
    Ref<Object> multiplayerTexts;

    void ShowLeaderboard(const commerce::LeaderboardScores& scores) override;
    void ShowErrorMessage() override;
    Observable<Unit> OnToggleSingleplayer() const override { return multiplayer::SwitchedOn(singleplayerToggle); }
    Observable<Unit> OnToggleMultiplayer() const override { return multiplayer::SwitchedOn(multiplayerToggle); }
    void ShowSingleplayerTexts() override { ShowTexts(true); }
    void ShowMultiplayerTexts() override { ShowTexts(false); }

private:
    static constexpr int TopRows = 10, LeftColumnRows = 5;

    void ShowTexts(bool singleplayer);
    std::unique_ptr<multiplayer::LeaderboardPresenter> CreatePresenter() override;
    void OnStart() override;
    void DestroyPreviousItems() override;
    bool ShouldFillTopPlayersWithLocalAndAdjacents(const commerce::LeaderboardScores& scores) const override;
    int GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores, int playerRank) const override;
    void InstantiateScoreItem(const commerce::LeaderboardScore& score) override;
};

class IMobileShopItem {
public:
    virtual ~IMobileShopItem() = default;

    /// Laid out after its siblings.
    virtual void MoveLast() = 0;
    virtual std::string GetProductId() const = 0;
};

/// An entry of the shop screen, which sells one expansion.
class MobileShopItem final : public Component, public IMobileShopItem {
public:
    std::string productId;

    void MoveLast() override;
    std::string GetProductId() const override { return productId; }
};

class IMobileShopView {
public:
    virtual ~IMobileShopView() = default;

    virtual void ShowSuccessfulPurchaseFeedback() = 0;
    virtual std::vector<IMobileShopItem*> GetMobileShopItems() = 0;
};

/// Keeps the expansions the player has at the end of the shop screen, cheers every one obtained, and holds the game
/// still while the screen is open.
class MobileShopPresenter {
public:
    MobileShopPresenter(IMobileShopView& view, std::function<bool(std::string_view)> isOwned);
    static std::unique_ptr<MobileShopPresenter> With(IMobileShopView& view);

    void Pause();
    void Unpause();
    void Dispose() { disposables_.Dispose(); }

private:
    void Sort();

    IMobileShopView& view_;
    std::function<bool(std::string_view)> isOwned_;
    CompositeDisposable disposables_;
};

/// The shop screen: one entry per expansion.
class MobileShopView final : public Component, public IMobileShopView {
public:
    std::vector<Ref<MobileShopItem>> mobileShopItems;
    Ref<Object> purchaseSuccessfulPopup;

    void Show();
    void ShowSuccessfulPurchaseFeedback() override { purchaseSuccessfulPopup->SetActive(true); }
    std::vector<IMobileShopItem*> GetMobileShopItems() override;

private:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void CreatePresenter();

    std::unique_ptr<MobileShopPresenter> presenter_;
};

/// The note that an expansion has been obtained.
class PurchaseConfirmationPopup final : public Component {
public:
    Ref<ui::Button> closeButton;

private:
    void OnCreated() override;
};

}  // namespace velmora::mobile
