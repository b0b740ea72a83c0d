/*
 * Connects button presses to scene loads, a mode panel and a confirmation popup, and picks the
 * lobby's opening view. The button handlers subscribe through PressSource, which adds the wait for
 * readiness and the throttling.
 */
#include "multiplayer/lobby/lobby_buttons.h"

#include "foundation/runtime/runtime.h"
#include "multiplayer/api/lobby.h"

namespace velmora::multiplayer {

Observable<Unit> PressSource::OnClickAsObservable() const {
    // Concat subscribes to the presses only once WhenReady has completed. After that, presses at
    // 0, 0.4 and 1.2 seconds let the first and the third through.
    return foundation::VRRuntimeProvider::WhenReady().IgnoreValues().Concat(presses_.ThrottleFirst(1s, Clock::Real));
}

void PlaySkinnedButton::Start() {
    // Bound to presses_ rather than to the component, so that RemoveListeners can cut it while the
    // button lives on.
    button.OnClickAsObservable().Subscribe(presses_, [this] {
        const bool skinned = gameMode == waves::GameMode::Skinned || gameMode == waves::GameMode::Multiplayer;
        // Null makes LoadGameplay fall back to the default skin, even if this button has one set.
        LoadGameplay(gameMode, skinned ? skin : nullptr);
    });
}

void PlayButton::Start() {
    button.OnClickAsObservable().Subscribe(*this, [this] { LoadGameScene(sceneName, loadAdditive, gameMode); });
}

void SelectGameModeButton::Start() {
    selectGameMode->SetActive(false);
    button.OnClickAsObservable().Subscribe(*this, [this] { selectGameMode->SetActive(true); });
    closeButton.OnClickAsObservable().Subscribe(*this, [this] { selectGameMode->SetActive(false); });
}

void BackToLobbyButton::Start() {
    confirmationPopup->SetActive(false);
    button.OnClickAsObservable().Subscribe(*this, [this] { confirmationPopup->SetActive(true); });
    confirm.OnClickAsObservable().Subscribe(*this, LoadLobbyScene);
    cancel.OnClickAsObservable().Subscribe(*this, [this] { confirmationPopup->SetActive(false); });
}

void LobbyView::Start() {
    const bool comesFromDefeat = LobbyProvider::GetComesFromDefeatRepository()->Get();
    firstViewContainer->SetActive(!comesFromDefeat);
    replayViewContainer->SetActive(comesFromDefeat);
}

}  // namespace velmora::multiplayer
