/*
 * Keeps a list of playbacks for each source and moves them by the game's clock, with or without a
 * device. Play and PlayOneShot add to the list through Begin, which also registers the source with
 * Audio. Each frame Audio calls Advance, which moves positions and removes finished clips, and
 * then, if there is a device, Sound, which opens missing channels and passes on gain, direction
 * and pitch.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_stream.h"

namespace velmora {

/// A clip or a stream that is sounding.
struct AudioSource::Playback {
    // Reset when the clip has played out, which marks the playback for removal at the end of
    // Advance.
    AudioClipPtr clip;
    std::shared_ptr<AudioStream> stream;
    bool isOneShot = false;
    float volumeScale = 1;
    // Counted by Advance for clips; for a stream it stays at zero.
    Moment position{};
    /// The frame in which it began had already passed by then.
    bool isFresh = true;
    // Null until the first Sound, and for as long as there is no device.
    std::unique_ptr<AudioChannel> channel;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    resource_.reset();
    stream_.reset();
}

void AudioSource::SetResource(AudioResourcePtr resource) {
    // Setting the same resource again keeps the take drawn last.
    if (resource && resource == resource_) return;
    SetClip(resource && !resource->takes.empty() ? resource->takes.front() : nullptr);
    // This comes after SetClip, which clears the resource.
    resource_ = std::move(resource);
}

void AudioSource::SetStream(std::shared_ptr<AudioStream> stream) {
    SetClip(nullptr);
    stream_ = std::move(stream);
}

void AudioSource::Play() {
    // One-shots play on. At most one other playback is left in the list, the one that Position
    // reports.
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.isOneShot; });
    DrawTake();
    if (stream_) stream_->Clear();
    Begin({.clip = clip_, .stream = stream_});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    Begin({.clip = std::move(clip), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::PlayOneShot() {
    DrawTake();
    PlayOneShot(clip_);
}

void AudioSource::Stop() { playbacks_.clear(); }

Seconds AudioSource::Position() const {
    const auto played = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    return played == playbacks_.end() ? Seconds() : Seconds(played->position);
}

float AudioSource::OutputSample() const {
    if (IsPaused()) return 0;
    float sum = 0;
    for (const auto& playback : playbacks_) {
        // Begin admits nothing without a clip or a stream, and Advance removes what has lost its
        // clip, so one of the two is set.
        sum += playback.volumeScale *
               (playback.stream ? playback.stream->CurrentSample() : playback.clip->SampleAt(playback.position));
    }
    return std::clamp(sum * volume, -1.0f, 1.0f);
}

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::DrawTake() {
    // With a single take nothing is drawn, and SetResource has already chosen it.
    if (!resource_ || resource_->takes.size() < 2) return;
    clip_ = resource_->takes[World::Get<Audio>().takes_.Range(0, int(resource_->takes.size()))];
}

void AudioSource::Begin(Playback playback) {
    // Refusing empty clips also keeps the length above zero for the division in Advance.
    const bool hasSound = playback.stream || (playback.clip && playback.clip->GetFormat().frames > 0);
    if (!hasSound || !IsEnabled() || !GetObject().IsActive()) return;
    playbacks_.push_back(std::move(playback));
    World::Get<Audio>().Track(*this);
}

bool AudioSource::IsPaused() const { return Audio::IsPaused() && !(group && group->playsInPause); }

void AudioSource::Advance(Seconds time) {
    if (IsPaused()) return;
    for (auto& playback : playbacks_) {
        if (playback.stream) {
            playback.stream->Advance(time);
        } else if (!std::exchange(playback.isFresh, false)) {
            playback.position += time * std::max(0.0f, pitch);
            const Moment length = playback.clip->Length();
            if (loop && !playback.isOneShot) {
                // In a loop of 2 seconds, 2.1 becomes 0.1, so the overshoot is not lost.
                playback.position = Moment(std::fmod(playback.position.count(), length.count()));
            } else if (playback.position >= length) {
                // Without this, erasing the playback would destroy the channel and cut off the end
                // that the device has yet to play.
                if (playback.channel) playback.channel->LetRingOut();
                playback.clip.reset();
            }
        }
    }
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.clip && !playback.stream; });
}

void AudioSource::Sound(AudioDevice& device, const std::optional<Pose>& listener) {
    ChannelSettings settings{.paused = IsPaused()};
    float gain = std::clamp(volume, 0.0f, 1.0f);
    if (group) {
        gain *= AudioMixer::Gain(*group);
        settings.cutoff = AudioMixer::Cutoff(*group);
    }
    if (positional && listener) {
        // The inverse rotation turns the offset from world axes to the listener's own, and leaves
        // its length as the true distance.
        settings.direction = glm::inverse(listener->rotation) * (GetObject().Position() - listener->position);
        const float distance = glm::length(settings.direction);
        // With a full volume distance of 2, a sound 8 away plays at a quarter. Nearer sounds are
        // not raised.
        if (distance > fullVolumeDistance) gain *= fullVolumeDistance / distance;
    }

    for (auto& playback : playbacks_) {
        if (!playback.channel) {
            playback.channel = playback.stream ? device.OpenStream() : device.Open(*playback.clip, playback.position);
        }
        if (playback.stream) {
            // The stream's frames are taken even in a pause and then discarded, so that they do
            // not pile up and play late.
            for (const auto& frame : std::exchange(playback.stream->unsent_, {})) {
                if (!settings.paused) playback.channel->Queue(frame);
            }
        }
        settings.gain = gain * playback.volumeScale;
        // Advance moves streams on without regard to pitch, so the device must not bend them
        // either.
        settings.pitch = playback.stream ? 1 : pitch;
        settings.loops = loop && playback.clip && !playback.isOneShot;
        playback.channel->Apply(settings);
    }
}

}  // namespace velmora
