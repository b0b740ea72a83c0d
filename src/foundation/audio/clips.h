#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "foundation/audio/mixer.h"

namespace velmora::foundation {

/// How a clip is played.
struct AudioClipConfig {
    bool randomVolume = false;
    float volume = 1;
    float maxVolume = 1.1f;
    bool randomPitch = false;
    float pitch = 1;
    float maxPitch = 1.1f;
    /// Music cross-fades instead of cutting. The curves are factors on the volume, over seconds.
    bool hasFade = false;
    Curve fadeIn = Curve::EaseInOut(0, 0, 1, 1);
    Curve fadeOut = Curve::EaseInOut(0, 1, 1, 0);
    bool loop = false;
    const AudioMixerGroup* audioMixerGroup = nullptr;
    // These two act on a sound's own object. The shared controller has to stay, so it ignores them.
    bool unParent = false;
    bool destroyFixtureWhenFinishPlaying = false;

    float GetVolume() const;
    float GetPitch() const;
    bool HasToLoop() const { return loop; }
    const AudioMixerGroup* GetAudioMixerGroup() const { return audioMixerGroup; }

    /// Volume, pitch and loop.
    void ApplyTo(AudioSource& source) const;
};

/// What a clip without a config of its own is played with.
struct ProjectSoundsConfig {
    AudioClipConfig defaultMusicConfig{.hasFade = true, .loop = true, .audioMixerGroup = &mixer::Music};
    AudioClipConfig defaultSfxConfig{.audioMixerGroup = &mixer::Effects};
};

/// A named choice of clip, with the way to play it.
class ClipBase {
public:
    std::optional<AudioClipConfig> config;

    explicit ClipBase(std::string id) : id_(std::move(id)) {}
    virtual ~ClipBase() = default;

    const std::string& Id() const { return id_; }
    const std::optional<AudioClipConfig>& GetConfig() const { return config; }
    virtual AudioClipPtr GetAudioClip() const = 0;

private:
    std::string id_;
};

class SingleClip final : public ClipBase {
public:
    AudioClipPtr audioClip;

    explicit SingleClip(AudioClipPtr clip) : ClipBase(clip->Name()), audioClip(std::move(clip)) {}
    AudioClipPtr GetAudioClip() const override { return audioClip; }
};

class RandomClips final : public ClipBase {
public:
    std::vector<AudioClipPtr> audioClips;

    RandomClips(std::string id, std::vector<AudioClipPtr> clips)
        : ClipBase(std::move(id)), audioClips(std::move(clips)) {}
    AudioClipPtr GetAudioClip() const override;
};

struct ReproduceClipInfo {
    std::shared_ptr<ClipBase> clip;
    AudioClipConfig config;
};

class AudioResourceBase {
public:
    virtual ~AudioResourceBase() = default;
    virtual const std::string& Id() const = 0;
    virtual AudioResourcePtr GetAudioResource() const = 0;
};

class SingleAudioResource final : public AudioResourceBase {
public:
    AudioResourcePtr audioClip;

    explicit SingleAudioResource(AudioResourcePtr resource) : audioClip(std::move(resource)) {}
    const std::string& Id() const override { return audioClip->name; }
    AudioResourcePtr GetAudioResource() const override { return audioClip; }
};

void SetConfigInAudioSource(AudioSource& source, const ClipBase& clip, const AudioClipConfig& config);

}  // namespace velmora::foundation
