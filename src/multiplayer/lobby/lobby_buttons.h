#pragma once

#include "engine/interaction/interactable.h"
#include "engine/ui/controls.h"
#include "multiplayer/lobby/load_scenes.h"

// Each button starts to work when the services are ready, and drops presses within a second of one it took.
namespace velmora::multiplayer {

/// A button on a screen, or one in the world that a hand presses.
class PressSource {
public:
    PressSource() = default;
    PressSource(ui::Control& button) : presses_(button.OnClick()) {}
    PressSource(Interactable& button) : presses_(button.OnSelectEntered().AsUnit()) {}

    Observable<Unit> OnClickAsObservable() const;

private:
    Observable<Unit> presses_;
};

/// Starts a game mode. The skinned and the multiplayer mode are played in this skin, the others in the default one.
class PlaySkinnedButton final : public Component {
public:
    PressSource button;
    waves::GameMode gameMode = waves::GameMode::Skinned;
    commerce::SkinPtr skin;

    /// From now on its presses start nothing.
    void RemoveListeners() { presses_.Clear(); }

private:
    void Start() override;
    void OnDestroyed() override { presses_.Dispose(); }

    CompositeDisposable presses_;
};

/// Starts a game mode in a scene of its own choosing.
class PlayButton final : public Component {
public:
    PressSource button;
    waves::GameMode gameMode = waves::GameMode::Classic;
    std::string sceneName;
    bool loadAdditive = false;

private:
    void Start() override;
};

// The same two, by the names they have with the other kind of button.
using PlaySkinnedPokeButton = PlaySkinnedButton;
using PlayButtonUI = PlayButton;

/// Opens the panel of game modes.
class SelectGameModeButton final : public Component {
public:
    PressSource button;
    Ref<Object> selectGameMode;
    PressSource closeButton;

private:
    void Start() override;
};

/// Leaves a game for the lobby, once the player has confirmed.
class BackToLobbyButton final : public Component {
public:
    PressSource button;
    Ref<Object> confirmationPopup;
    PressSource confirm;
    PressSource cancel;

private:
    void Start() override;
};

/// Greets a newcomer, or one who comes back from a defeat.
class LobbyView final : public Component {
public:
    Ref<Object> firstViewContainer;
    Ref<Object> replayViewContainer;

private:
    void Start() override;
};

}  // namespace velmora::multiplayer
