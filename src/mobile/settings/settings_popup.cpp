/*
 * Runs the settings menu: it flips the stored music and sound switches, and leads out of the game
 * through a confirmation. Opening pauses the game, and the pause lasts through the confirmation
 * until the menu is closed, leaving is accepted or the popup is destroyed.
 */
#include "mobile/settings/settings_popup.h"

#include "foundation/pause/pause.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/lobby/load_scenes.h"
#include "passengers/api/line.h"

namespace velmora::mobile {
namespace {

void Quit() {
    if (multiplayer::MultiplayerMatchProvider::GetIsMultiplayerMatch()->Execute()) {
        // A multiplayer match is disconnected before the lobby scene loads.
        passengers::PassengersLineProvider::GetDisconnectFromServer()->Execute();
    }
    multiplayer::LoadLobbyScene();
}

}  // namespace

void SettingsPopupView::OnCreated() {
    closeButton->OnClick().Subscribe(*this, [this] { OnCloseButtonPressed(); });
    if (quitButton) quitButton->OnClick().Subscribe(*this, [this] { AskToLeave(Quit); });
    if (restartButton) restartButton->OnClick().Subscribe(*this, [this] { AskToLeave(multiplayer::ReloadGameplay); });
    musicOnOffButton->OnClick().Subscribe(*this, [this] {
        // Saved first, because ApplyMusic reads the stored value back for both the picture and the
        // mixer.
        settingsRepository_.SaveMusicOn(!settingsRepository_.IsMusicOn());
        ApplyMusic();
    });
    soundOnOffButton->OnClick().Subscribe(*this, [this] {
        settingsRepository_.SaveSFXOn(!settingsRepository_.IsSFXOn());
        ApplySfx();
    });

    menuRoot->SetActive(false);
    ApplyMusic();
    ApplySfx();
}

// A scene can go while the popup is open, as when a match loses its connection. The next one must not start frozen.
void SettingsPopupView::OnDestroyed() {
    // A popup that holds no pause sends nothing, so it does not announce an unpause it has no part
    // in.
    if (holdsPause_) SetPaused(false);
}

void SettingsPopupView::ApplyMusic() {
    musicVisualToggle->SetStatus(settingsRepository_.IsMusicOn());
    musicToggle->Toggle(settingsRepository_.IsMusicOn());
}

void SettingsPopupView::ApplySfx() {
    sfxVisualToggle->SetStatus(settingsRepository_.IsSFXOn());
    sfxToggle->Toggle(settingsRepository_.IsSFXOn());
}

void SettingsPopupView::OpenPopup() {
    SetPaused(true);
    menuRoot->SetActive(true);
}

void SettingsPopupView::OnCloseButtonPressed() {
    SetPaused(false);
    menuRoot->SetActive(false);
}

void SettingsPopupView::AskToLeave(void (*leave)()) {
    menuRoot->SetActive(false);
    // Cancelling only brings the menu back, as the game is still paused; accepting unpauses before
    // the scene change begins.
    confirmationPopupView->Show([this] { menuRoot->SetActive(true); },
                                [this, leave] {
                                    SetPaused(false);
                                    leave();
                                });
}

void SettingsPopupView::SetPaused(bool paused) {
    holdsPause_ = paused;
    foundation::VRPauseNotifierProvider::GetOnPauseAction()->Execute(paused, foundation::PauseReason::PlayerPause);
}

}  // namespace velmora::mobile
