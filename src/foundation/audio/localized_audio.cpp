/*
 * Plays sounds from a source on the component's own object. Each playback first lets the subclass
 * configure the source through SetUp, then starts it, and may destroy the object when the sound
 * ends. The interval player repeats this at random times, with a chance of silence at each draw.
 */
#include "foundation/audio/localized_audio.h"

#include "engine/core/random.h"

namespace velmora::foundation {
namespace {

void WarnOfDeprecation() { Log::Warning("Deprecated component, use LocalizedAudioResource instead"); }

}  // namespace

void LocalizedAudio::Reproduce() { Play(&AudioSource::Play); }
void LocalizedAudio::ReproduceOneShot() { Play(&AudioSource::PlayOneShot); }

void LocalizedAudio::OnCreated() {
    if (!audioSource) audioSource = GetObject().Get<AudioSource>();
}

void LocalizedAudio::Start() {
    // What a caller played in the frame that made this object is meant to be heard.
    if (hasPlayed_ || !audioSource) return;
    // Ends whatever the source began by itself, so that a sound meant to play on awake starts
    // again through SetUp with its proper settings.
    audioSource->Stop();
    if (audioSource->playOnAwake) Reproduce();
}

void LocalizedAudio::Play(void (AudioSource::*play)()) {
    if (!audioSource) {
        Log::Warning("{} has been destroyed", GetObject().Name());
        return;
    }
    // SetUp may throw, in which case nothing is played.
    SetUp(*audioSource);
    std::invoke(play, *audioSource);
    hasPlayed_ = audioSource->IsPlaying();
    if (DestroysOnFinish()) {
        // A looping sound does not finish, so its object stays until the source is stopped or
        // destroyed.
        rx::WaitUntil([this] { return !audioSource || !audioSource->IsPlaying(); }).Subscribe(*this, [this] {
            GetObject().Destroy();
        });
    }
}

void LocalizedAudioResource::SetUp(AudioSource& source) {
    source.SetResource(audioResource);
    source.group = audioMixerGroup;
    if (unParent) GetObject().SetParent(nullptr);
    // Without the override the source keeps its own volume, pitch and loop; resource and group are
    // replaced either way.
    if (!overrideAudioSourceConfig) return;
    if (!config) throw Exception("Localized Audio Source indicates override but not config provided.");
    config->ApplyTo(source);
}

void LocalizedAudioSource::Start() {
    WarnOfDeprecation();
    LocalizedAudio::Start();
}

void LocalizedAudioSource::SetUp(AudioSource& source) {
    const auto& config = clip->GetConfig();
    // Checked before the source is touched, so a clip without a config leaves it as it was.
    if (!config) throw Exception("Localized Audio Source does not support default configs");
    SetConfigInAudioSource(source, *clip, *config);
    if (config->unParent) GetObject().SetParent(nullptr);
}

void LocalizedRandomAudioContainer::Start() {
    WarnOfDeprecation();
    LocalizedAudio::Start();
}

LocalizedAudioResource& LocalizedAudioReference::At(int index) const {
    if (index < 0 || index >= std::ssize(localizedAudioResources)) {
        throw OutOfRangeException(fmt::format("{} has no sound {}", GetObject().Name(), index));
    }
    return *localizedAudioResources[index];
}

void IntervalAudioPlayer::Start() {
    if (playOnAwake) {
        Draw();
    } else {
        ScheduleDraw();
    }
}

void IntervalAudioPlayer::Draw() {
    // With a probability of 25, a value of 0.2 gives 20 and plays, while 0.3 gives 30 and stays
    // silent. The next draw is scheduled either way, so a miss does not end the series.
    if (Random::Value() * 100 <= float(playProbability)) Reproduce();
    ScheduleDraw();
}

void IntervalAudioPlayer::ScheduleDraw() {
    // The delay runs from the draw, not from the end of the sound, so an interval shorter than the
    // sound starts it again early.
    const std::chrono::milliseconds delay(Random::Range(int(minInterval.count()), int(maxInterval.count())));
    pendingDraw_ = rx::Timer(delay).Subscribe(*this, [this] { Draw(); });
}

}  // namespace velmora::foundation
