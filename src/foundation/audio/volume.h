#pragma once

#include "engine/scene/component.h"
#include "foundation/audio/mixer.h"

namespace velmora::foundation {

/// A volume of 0 gives minus infinity, which the mixer takes as its silence.
float ToDecibels(float volume);

/// The player's volumes, from 0 to 1.
class IVolumeRepository {
public:
    virtual ~IVolumeRepository() = default;
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetSfxVolume(float value) = 0;
    virtual float GetMusicVolume() const = 0;
    virtual float GetSfxVolume() const = 0;
    virtual float GetDefaultVolume() const = 0;
};

class VolumeRepository final : public IVolumeRepository {
public:
    void SetMusicVolume(float value) override;
    void SetSfxVolume(float value) override;
    float GetMusicVolume() const override;
    float GetSfxVolume() const override;
    float GetDefaultVolume() const override { return DefaultVolume; }

private:
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view SfxVolume = "SFXVolume";
    static constexpr float DefaultVolume = 1;
};

/// Fades a mixer parameter between two values, also in a pause. Unless told otherwise it is the pause's muffle.
class ToggleAudioMixerValue : public Component {
public:
    std::string audioMixerParamName{mixer::PauseMuffle};
    float onValue = AudioMixer::OpenCutoff;
    float offValue = 600;
    Seconds fadeTime = 500ms;

    /// Always from the other end, wherever a running fade has got to.
    void Toggle(bool value);

protected:
    virtual void Fade(float from, float to, Seconds duration);

private:
    Disposable fade_;
};

/// A toggle between full volume and silence, for mixer::MscSwitch or mixer::SfxSwitch.
ToggleAudioMixerValue& AddVolumeSwitch(Object& object, std::string_view parameter);

}  // namespace velmora::foundation
