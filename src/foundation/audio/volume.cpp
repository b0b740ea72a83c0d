/*
 * Keeps the player's volumes in the preferences and moves mixer parameters between two values.
 * Stored volumes are linear and go through ToDecibels on their way to the mixer, while a toggle
 * works directly in the parameter's own unit.
 */
#include "foundation/audio/volume.h"

#include "engine/device/preferences.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::foundation {

// 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. A negative volume would give NaN.
float ToDecibels(float volume) { return 20 * std::log10(volume); }

void VolumeRepository::SetMusicVolume(float value) { Preferences::SetFloat(MusicVolume, value); }
void VolumeRepository::SetSfxVolume(float value) { Preferences::SetFloat(SfxVolume, value); }
float VolumeRepository::GetMusicVolume() const { return Preferences::GetFloat(MusicVolume, DefaultVolume); }
float VolumeRepository::GetSfxVolume() const { return Preferences::GetFloat(SfxVolume, DefaultVolume); }

void ToggleAudioMixerValue::Toggle(bool value) {
    Fade(value ? offValue : onValue, value ? onValue : offValue, fadeTime);
}

void ToggleAudioMixerValue::Fade(float from, float to, Seconds duration) {
    // Ends the running fade first, so that two fades never write the same parameter in turns.
    fade_.Dispose();
    fade_ = RxTweenUnscaled::TweenFloat(from, to, duration).Subscribe(*this, [this](float value) {
        AudioMixer::SetFloat(audioMixerParamName, value);
    });
}

ToggleAudioMixerValue& AddVolumeSwitch(Object& object, std::string_view parameter) {
    auto& toggle = object.Add<ToggleAudioMixerValue>();
    toggle.audioMixerParamName = parameter;
    // 0 dB adds no change of its own, so the level is left to the stored volume.
    toggle.onValue = 0;
    toggle.offValue = AudioMixer::Silence;
    // The settings toggle it again in every scene, each time from the other end: a fade would be heard as a blip.
    toggle.fadeTime = {};
    return toggle;
}

}  // namespace velmora::foundation
