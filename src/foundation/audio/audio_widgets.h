#pragma once

#include "foundation/audio/clips.h"
#include "foundation/audio/volume.h"

namespace velmora::ui {
class Button;
class Slider;
}  // namespace velmora::ui

namespace velmora::foundation {

class IAudioConfigWidget {
public:
    virtual ~IAudioConfigWidget() = default;
    virtual void SetVolumeAdjustmentVisualsTo(bool activeState) = 0;
};

class AudioConfigPresenter {
public:
    AudioConfigPresenter(std::shared_ptr<IVolumeRepository> volumeRepository, IAudioConfigWidget& view);

    void SetMusicVolume(float value) { volumeRepository_->SetMusicVolume(ClampVolume(value)); }
    void SetSfxVolume(float value) { volumeRepository_->SetSfxVolume(ClampVolume(value)); }
    float GetMusicVolume() const { return volumeRepository_->GetMusicVolume(); }
    float GetSfxVolume() const { return volumeRepository_->GetSfxVolume(); }
    static float ClampVolume(float value) { return std::clamp(value, 0.0f, 1.0f); }

private:
    std::shared_ptr<IVolumeRepository> volumeRepository_;
};

/// Two sliders for the stored volumes.
class AudioConfigWidget final : public Component, public IAudioConfigWidget {
public:
    Ref<ui::Slider> musicVolumeSlider;
    Ref<ui::Slider> sfxVolumeSlider;

    void SetVolumeAdjustmentVisualsTo(bool activeState) override;

private:
    void Start() override;

    std::optional<AudioConfigPresenter> presenter_;
};

/// Gives a button sounds of its own. One with a click sound no longer makes the common one.
class ReproduceSoundOnButtonClick final : public Component {
public:
    Ref<ui::Button> button;
    std::shared_ptr<ClipBase> sfx;
    std::shared_ptr<ClipBase> hoverSfx;

private:
    void Start() override;
    void Play(const ClipBase& clip) const;
};

/// The common click of every control. One serves the whole game.
class ControlClickSound final : public Component {
public:
    std::shared_ptr<ClipBase> sfx;

private:
    void Start() override;
};

}  // namespace velmora::foundation
