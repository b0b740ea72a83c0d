#pragma once

#include "foundation/audio/volume.h"
#include "mobile/settings/confirmation_popup.h"
#include "mobile/setup/settings_repository.h"

namespace velmora::mobile {

/// The two pictures of a switch, of which one shows.
class ToggleOnOff final : public Component {
public:
    Ref<Object> onImage;
    Ref<Object> offImage;

    void SetStatus(bool on) {
        onImage->SetActive(on);
        offImage->SetActive(!on);
    }
};

/// The sound switches and the ways out of a game. It pauses the game while it is open, and applies the stored
/// switches in every scene it stands in.
class SettingsPopupView final : public Component {
public:
    Ref<Object> menuRoot;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> musicOnOffButton;
    Ref<ui::Button> soundOnOffButton;
    Ref<ToggleOnOff> musicVisualToggle;
    Ref<ToggleOnOff> sfxVisualToggle;
    Ref<foundation::ToggleAudioMixerValue> musicToggle;
    Ref<foundation::ToggleAudioMixerValue> sfxToggle;

    // The lobby has neither, and a match cannot be restarted.
    Ref<ui::Button> quitButton;
    Ref<ui::Button> restartButton;
    Ref<ConfirmationPopupView> confirmationPopupView;

    void OpenPopup();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void ApplyMusic();
    void ApplySfx();
    void OnCloseButtonPressed();
    void AskToLeave(void (*leave)());
    void SetPaused(bool paused);

    PlayerPrefSettingsRepository settingsRepository_;
    bool holdsPause_ = false;
};

class OpenSettingsButtonView final : public Component {
public:
    Ref<ui::Button> button;
    Ref<SettingsPopupView> popupView;

private:
    void Start() override {
        button->OnClick().Subscribe(*this, [this] { popupView->OpenPopup(); });
    }
};

}  // namespace velmora::mobile
