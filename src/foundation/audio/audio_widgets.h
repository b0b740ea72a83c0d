#pragma once

#include "foundation/audio/clips.h"
#include "foundation/audio/volume.h"

namespace velmora::ui {
class Button;
class Slider;
class TextField;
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

/// The common click of every control, and the tick of the pointer coming over one. One serves the whole game.
class ControlClickSound final : public Component {
public:
    std::shared_ptr<ClipBase> sfx;
    /// May be empty.
    std::shared_ptr<ClipBase> hoverSfx;

private:
    void Start() override;
};

/// Sounds as its object appears: a panel that pops up. What is shown in the frame it was built in, as its scene
/// starts, is silent.
class ReproduceSoundOnShow final : public Component {
public:
    std::shared_ptr<ClipBase> sfx;

private:
    void OnEnabled() override;

    std::int64_t builtIn_ = Time::Frame();
};

/// Sounds one way or the other as a switch's lit face comes or goes, whoever flipped it: a click sets it, and the
/// stored setting that each scene applies at its start is silent.
class ReproduceSoundOnSwitch final : public Component {
public:
    Ref<Object> onMark;
    std::shared_ptr<ClipBase> onSfx;
    std::shared_ptr<ClipBase> offSfx;

private:
    void LateUpdate() override;

    std::optional<bool> shown_;
};

/// A key's tap for each change typed into a field.
class ReproduceSoundOnTyping final : public Component {
public:
    Ref<ui::TextField> field;
    std::shared_ptr<ClipBase> sfx;

private:
    void Start() override;
};

}  // namespace velmora::foundation
