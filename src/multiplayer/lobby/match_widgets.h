#pragma once

#include "engine/render/camera.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "multiplayer/lobby/lobby_widgets.h"
#include "multiplayer/match/seating.h"

// The small things of the match scene around the seat: the wardrobe under it, the voices button, and the lobby's
// match button when matches are closed.
namespace velmora::multiplayer {

/// Takes the player down to the wardrobe under his seat, where the others do not see him change.
class TransferPositionWardrobeMultiplayerView final : public TransferPositionButton {
public:
    Ref<RepositionOnConfirmPosition> player;
    Ref<Object> wardrobe;
    Ref<Camera> playerCamera;
    Ref<Object> destinyPositionTransform;
    /// In metres: the wardrobe's own depth, so that the hall above is not drawn.
    float wardrobeFarClip = 3;

    Observable<Unit> OnClick() const override { return button->OnClick().ThrottleFirst(1s, Clock::Real); }
    void TransferPosition() override;
};

/// Takes the player from the wardrobe back to his seat, as soon as he has one.
class TransferBackPositionMultiplayerView final : public TransferPositionButton {
public:
    Ref<RepositionOnConfirmPosition> player;
    Ref<Object> wardrobe;
    Ref<Camera> playerCamera;
    float gameFarClip = 1000;

    void TransferPosition() override;

private:
    CompositeDisposable waiting_;
};

/// Puts the wardrobe under the player's seat once he has one, and draws it for a frame so that it is ready.
class ReplaceWardrobe final : public Component {
public:
    Ref<Object> wardrobe;
    /// The height of its floor, in metres: far enough down for the hall's floor to cover it.
    float depth = -3;

private:
    void Start() override;
};

/// Opens and closes the popup of voices. Its face shows which.
class MuteButtonView final : public Component {
public:
    Ref<ui::Button> button;
    Ref<Object> popUp;
    Color offButton;
    Color openButton;
    Ref<ui::Image> meshRenderer;

    Observable<Unit> OnClick() const { return button->OnClick().ThrottleFirst(1s, Clock::Real); }
    void ForceHide();

private:
    void Start() override;
    void Show(bool shown);

    /// The off face's own shading, which the open face goes without.
    std::optional<Color> offShade_;
};

/// Keeps the voices popup and the confirmation of leaving from being open together.
class BackAndMuteButtonSwitch final : public Component {
public:
    Ref<BackToLobbyButton> backToLobbyButton;
    Ref<MuteButtonView> muteButton;

private:
    void Start() override;
};

/// Closes matches behind a feature toggle: the match button looks off, plays nothing, and says why.
class MultiplayerFeatureBlockedView final : public Component {
public:
    static constexpr auto FeatureToggle = "is_multiplayer_popup_blocked";

    Ref<Object> popup;
    /// The match button, and what it would start.
    Ref<ui::Button> simpleInteractable;
    Ref<PlaySkinnedButton> playButton;
    Color deactivatedMaterial;
    Ref<ui::Image> buttonRenderer;

private:
    void Start() override;
    void Block();
};

}  // namespace velmora::multiplayer
