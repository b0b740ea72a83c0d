#pragma once

#include "foundation/audio/clips.h"

namespace velmora::foundation {

class ILocalizedAudio {
public:
    virtual ~ILocalizedAudio() = default;
    virtual void Reproduce() = 0;
    virtual void Stop() = 0;
};

/// A sound that belongs to an object. Each kind has its own way to set the source up before a play.
class LocalizedAudio : public Component, public ILocalizedAudio {
public:
    /// The object's own, unless set.
    Ref<AudioSource> audioSource;

    /// From the start.
    void Reproduce() override;
    /// Over whatever is playing.
    void ReproduceOneShot();
    void Stop() override { audioSource->Stop(); }
    void SetVolume(float value) { audioSource->volume = value; }
    void SetPitch(float value) { audioSource->pitch = value; }

protected:
    void Start() override;

private:
    void OnCreated() override;
    void Play(void (AudioSource::*play)());

    virtual void SetUp(AudioSource& source) = 0;
    virtual bool DestroysOnFinish() const { return false; }

    bool hasPlayed_ = false;
};

/// The usual kind. AddSound makes one from a key.
class LocalizedAudioResource : public LocalizedAudio {
public:
    AudioResourcePtr audioResource;
    const AudioMixerGroup* audioMixerGroup = &mixer::Effects;
    /// Leaves its parent at each play, so that the sound outlives it.
    bool unParent = false;
    /// Destroys its object when the sound has ended.
    bool destroyOnFinish = false;
    bool overrideAudioSourceConfig = false;
    std::optional<AudioClipConfig> config;

    /// Of the first take.
    Seconds Length() const { return audioResource ? audioResource->takes.at(0)->Length() : Seconds(); }

private:
    void SetUp(AudioSource& source) override;
    bool DestroysOnFinish() const override { return destroyOnFinish; }
};

/// An older kind, for a clip that carries its own config.
class LocalizedAudioSource final : public LocalizedAudio {
public:
    std::shared_ptr<ClipBase> clip;

private:
    void Start() override;
    void SetUp(AudioSource& source) override;
    bool DestroysOnFinish() const override { return clip->GetConfig()->destroyFixtureWhenFinishPlaying; }
};

/// An older kind, which leaves the source's settings alone.
class LocalizedRandomAudioContainer final : public LocalizedAudio {
public:
    std::shared_ptr<AudioResourceBase> audioResource;

private:
    void Start() override;
    void SetUp(AudioSource& source) override { source.SetResource(audioResource->GetAudioResource()); }
};

/// Sounds by number, for callers such as animation events.
class LocalizedAudioReference final : public Component {
public:
    std::vector<Ref<LocalizedAudioResource>> localizedAudioResources;

    void Reproduce(int index) { At(index).Reproduce(); }
    void ReproduceOneShot(int index) { At(index).ReproduceOneShot(); }

private:
    LocalizedAudioResource& At(int index) const;
};

/// Plays a sound that a scene may leave unset.
template <class Sound>
void Play(const Ref<Sound>& sound) {
    if (sound) sound->Reproduce();
}

/// Plays its sound now and then, until it is first disabled.
class IntervalAudioPlayer final : public LocalizedAudioResource {
public:
    /// In percent.
    int playProbability = 100;
    std::chrono::milliseconds minInterval = 1s;
    std::chrono::milliseconds maxInterval = 2s;
    bool playOnAwake = false;

private:
    void Start() override;
    void OnDisabled() override { pendingDraw_.Dispose(); }
    void Draw();
    void ScheduleDraw();

    Disposable pendingDraw_;
};

}  // namespace velmora::foundation
