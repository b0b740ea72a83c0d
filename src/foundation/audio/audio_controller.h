#pragma once

#include "foundation/audio/clips.h"
#include "foundation/runtime/runtime.h"

namespace velmora::foundation {

class IVolumeRepository;

/// Plays the music and the effects that belong to no object.
class IAudioController {
public:
    virtual ~IAudioController() = default;
    virtual void ReproduceMusic(const ClipBase& clip) = 0;
    virtual void ReproduceSfx(const ClipBase& clip) = 0;
    /// With whatever volume, pitch, loop and group the pooled source had last.
    virtual void ReproduceSfx(const AudioResourceBase& audioResource) = 0;
    virtual void StopMusicWithFade() = 0;
    /// Stops the first pooled source that played it last.
    virtual void StopSfx(std::string_view clipId) = 0;
};

/// Cross-fades music between two sources, and plays effects on a pool of sources that grows when all are busy.
class AudioController final : public Component, public IAudioController {
public:
    ProjectSoundsConfig projectSoundsConfig;
    Ref<AudioSource> firstMusicAudioSource;
    Ref<AudioSource> secondMusicAudioSource;

    void ReproduceMusic(const ClipBase& clip) override;
    void ReproduceSfx(const ClipBase& clip) override;
    void ReproduceSfx(const AudioResourceBase& audioResource) override;
    void StopMusicWithFade() override;
    void StopSfx(std::string_view clipId) override;

private:
    struct PairAudioSourceId {
        Ref<AudioSource> audioSource;
        std::string id;
    };

    AudioSource& GetPreviousAudioSource() const;
    AudioSource& GetNextAudioSource() const;
    AudioSource& GetSfxAudioSource(const std::string& id);
    void Fade(const Curve& curve, Ref<AudioSource> source);

    std::vector<PairAudioSourceId> audioSourceIdPairs_;
    bool isUsingFirstMusicAudioSource_ = false;
    std::optional<AudioClipConfig> musicConfig_;
    CompositeDisposable fadeDisposables_;
};

/// Hands the controller to the locator, and the stored volumes to the mixer.
class AudioControllerRuntimeVRWrapper final : public VRRuntimeBehaviour {
public:
    Ref<AudioController> runtime;

    Observable<Unit> Initialize() override;

private:
    void Start() override;
};

struct AudioControllerProvider {
    /// Empty until the start-up has stored it.
    static Ref<IAudioController> GetAudioController();
    static std::shared_ptr<IVolumeRepository> GetVolumeRepository();
};

}  // namespace velmora::foundation
