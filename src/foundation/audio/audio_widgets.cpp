/*
 * Connects interface events to sounds and the two volume sliders to the stored settings and the
 * mixer. The sound components subscribe to a control or watch an object's state, and play through
 * the shared controller as effects. The slider widget goes through its presenter, which clamps
 * what is stored.
 */
#include "foundation/audio/audio_widgets.h"

#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "foundation/audio/audio_controller.h"

namespace velmora::foundation {
namespace {

void PlayOnController(const ClipBase& clip) {
    // Until the start-up has stored a controller, the sound is dropped silently.
    if (const auto controller = AudioControllerProvider::GetAudioController()) controller->ReproduceSfx(clip);
}

}  // namespace

AudioConfigPresenter::AudioConfigPresenter(std::shared_ptr<IVolumeRepository> volumeRepository,
                                           IAudioConfigWidget& view)
    : volumeRepository_(std::move(volumeRepository)) {
    view.SetVolumeAdjustmentVisualsTo(true);
}

void AudioConfigWidget::SetVolumeAdjustmentVisualsTo(bool activeState) {
    musicVolumeSlider->GetObject().SetActive(activeState);
    sfxVolumeSlider->GetObject().SetActive(activeState);
}

void AudioConfigWidget::Start() {
    // The presenter must exist before the slider callbacks below, which dereference it. Its
    // constructor calls back into this widget, so both sliders must be set by then.
    presenter_.emplace(AudioControllerProvider::GetVolumeRepository(), *this);
    musicVolumeSlider->OnChanged().Subscribe(*this, [this](float value) {
        presenter_->SetMusicVolume(value);
        AudioMixer::SetFloat(mixer::MscMaster, ToDecibels(value));
    });
    sfxVolumeSlider->OnChanged().Subscribe(*this, [this](float value) {
        presenter_->SetSfxVolume(value);
        AudioMixer::SetFloat(mixer::SfxMaster, ToDecibels(value));
    });
    musicVolumeSlider->SetValue(presenter_->GetMusicVolume());
    sfxVolumeSlider->SetValue(presenter_->GetSfxVolume());
}

void ReproduceSoundOnButtonClick::Start() {
    if (sfx) {
        button->audible = false;
        button->OnClick().Subscribe(*this, [this] { Play(*sfx); });
    }
    if (hoverSfx) button->OnEnter().Subscribe(*this, [this] { Play(*hoverSfx); });
}

void ReproduceSoundOnButtonClick::Play(const ClipBase& clip) const {
    // Checked at each event, not at subscription, so a button disabled later falls silent for
    // click and hover alike.
    if (button->interactable) PlayOnController(clip);
}

void ControlClickSound::Start() {
    ui::Interface::Get().OnControlClicked().Subscribe(*this, [this] { PlayOnController(*sfx); });
    if (hoverSfx) ui::Interface::Get().OnControlHovered().Subscribe(*this, [this] { PlayOnController(*hoverSfx); });
}

void ReproduceSoundOnShow::OnEnabled() {
    // An object built in frame 100 is silent if enabled in frame 100, and sounds if enabled in
    // frame 101.
    if (Time::Frame() != builtIn_) PlayOnController(*sfx);
}

void ReproduceSoundOnSwitch::LateUpdate() {
    const bool on = onMark->IsActiveSelf();
    // On the first call shown_ is empty, so value_or(on) equals the present state and nothing
    // plays. If the mark was on and is now off, exchange returns true, which differs from false,
    // and offSfx plays.
    if (std::exchange(shown_, on).value_or(on) != on) PlayOnController(on ? *onSfx : *offSfx);
}

void ReproduceSoundOnTyping::Start() {
    field->OnChanged().Subscribe(*this, [this](const std::string&) {
        // Text set by code while the field is not selected makes no sound.
        if (field->IsSelected()) PlayOnController(*sfx);
    });
}

}  // namespace velmora::foundation
