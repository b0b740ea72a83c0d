/*
 * Plays music on two sources that swap roles, and effects on a growing pool of sources. New music
 * is set up on one source while the other fades out or stops; then a flag flips, so between calls
 * the "previous" source is the one with the current music. Running fades share one container,
 * which the next piece of music clears. The wrapper stores the controller in the locator, where
 * the provider looks it up for callers.
 */
#include "foundation/audio/audio_controller.h"

#include "foundation/audio/volume.h"
#include "foundation/locator/provider.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::foundation {

void AudioController::ReproduceMusic(const ClipBase& clip) {
    // A clip's own config replaces the default whole, so one that leaves hasFade false cuts even
    // if the default fades. The copy is kept for StopMusicWithFade.
    musicConfig_ = clip.GetConfig().value_or(projectSoundsConfig.defaultMusicConfig);
    AudioSource& previous = GetPreviousAudioSource();
    AudioSource& next = GetNextAudioSource();

    // Also before a cut: a fade-out left running on the next source would silence the new music.
    fadeDisposables_.Clear();
    next.Stop();
    // Must come before Fade, which takes the volume set here as the level that its curve scales.
    SetConfigInAudioSource(next, clip, *musicConfig_);
    next.Play();
    if (musicConfig_->hasFade) {
        Fade(musicConfig_->fadeOut, previous);
        Fade(musicConfig_->fadeIn, next);
    } else {
        previous.Stop();
    }
    // The flag starts false, so the first music goes to firstMusicAudioSource; after the flip
    // GetPreviousAudioSource returns that source.
    isUsingFirstMusicAudioSource_ = !isUsingFirstMusicAudioSource_;
}

void AudioController::ReproduceSfx(const ClipBase& clip) {
    AudioSource& source = GetSfxAudioSource(clip.Id());
    SetConfigInAudioSource(source, clip, clip.GetConfig().value_or(projectSoundsConfig.defaultSfxConfig));
    source.Play();
}

void AudioController::ReproduceSfx(const AudioResourceBase& audioResource) {
    AudioSource& source = GetSfxAudioSource(audioResource.Id());
    source.SetResource(audioResource.GetAudioResource());
    source.Play();
}

void AudioController::StopMusicWithFade() {
    if (!musicConfig_) {
        Log::Info("Audio Controller was not reproducing music");
    } else if (musicConfig_->hasFade) {
        Fade(musicConfig_->fadeOut, GetPreviousAudioSource());
    } else {
        GetPreviousAudioSource().Stop();
    }
}

void AudioController::StopSfx(std::string_view clipId) {
    const auto pair = std::ranges::find(audioSourceIdPairs_, clipId, &PairAudioSourceId::id);
    if (pair != audioSourceIdPairs_.end() && pair->audioSource) pair->audioSource->Stop();
}

AudioSource& AudioController::GetPreviousAudioSource() const {
    return isUsingFirstMusicAudioSource_ ? *firstMusicAudioSource : *secondMusicAudioSource;
}

AudioSource& AudioController::GetNextAudioSource() const {
    return isUsingFirstMusicAudioSource_ ? *secondMusicAudioSource : *firstMusicAudioSource;
}

AudioSource& AudioController::GetSfxAudioSource(const std::string& id) {
    for (auto& pair : audioSourceIdPairs_) {
        // A source that is still playing is not taken over. Reusing an idle one overwrites its id,
        // so StopSfx no longer finds it under the old clip.
        if (pair.audioSource && !pair.audioSource->IsPlaying()) {
            pair.id = id;
            return *pair.audioSource;
        }
    }
    auto& source = GetObject().Add<AudioSource>();
    source.positional = false;
    source.group = &mixer::Effects;
    audioSourceIdPairs_.push_back({source, id});
    return source;
}

void AudioController::Fade(const Curve& curve, Ref<AudioSource> source) {
    const float duration = curve.EndTime();
    RxTween::Make(0.0f, 1.0f, Seconds(duration), [=](float progress) { return curve.Evaluate(duration * progress); })
        .StartWith(curve.Evaluate(0))
        .Subscribe(
            fadeDisposables_,
            [source, startVolume = source->volume](float factor) { source->volume = startVolume * factor; }, {},
            [source] {
                // Only a fade that ends at exactly 0 stops its source; a fade-in ends higher and
                // plays on.
                if (source->volume == 0) source->Stop();
            });
}

Observable<Unit> AudioControllerRuntimeVRWrapper::Initialize() {
    return rx::Call([controller = Ref<IAudioController>(runtime)] {
        Log::Info("[AudioControllerRuntimeVRWrapper] Set Audio Controller");
        Provider::Set<Ref<IAudioController>>(std::make_shared<Ref<IAudioController>>(controller));
    });
}

void AudioControllerRuntimeVRWrapper::Start() {
    const auto volumes = AudioControllerProvider::GetVolumeRepository();
    AudioMixer::SetFloat(mixer::MscMaster, ToDecibels(volumes->GetMusicVolume()));
    AudioMixer::SetFloat(mixer::SfxMaster, ToDecibels(volumes->GetSfxVolume()));
}

Ref<IAudioController> AudioControllerProvider::GetAudioController() {
    const auto stored = Provider::Get<Ref<IAudioController>>();
    return stored ? *stored : nullptr;
}

std::shared_ptr<IVolumeRepository> AudioControllerProvider::GetVolumeRepository() {
    return Provider::Service<VolumeRepository>();
}

}  // namespace velmora::foundation
