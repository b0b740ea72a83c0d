#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace velmora {

class AudioChannel;
class AudioDevice;
class AudioStream;
struct AudioMixerGroup;

/// Plays sounds from its object's place. What is playing, and how far it has come, follows the frame clock in real
/// time, so it is the same with or without a sound device. Disabling the source stops it, and a disabled one plays
/// nothing.
class AudioSource final : public Component {
public:
    float volume = 1;
    /// A factor on the speed.
    float pitch = 1;
    bool loop = false;
    /// Plays whenever it becomes enabled.
    bool playOnAwake = false;
    /// Otherwise it is heard the same everywhere.
    bool positional = true;
    /// In metres. Nearer than this it is at full volume; beyond, it falls with the distance.
    float fullVolumeDistance = 3;
    const AudioMixerGroup* group = nullptr;

    AudioSource();
    ~AudioSource() override;

    // What Play plays. Each replaces the others, and leaves what is sounding alone.

    void SetClip(AudioClipPtr clip);
    void SetResource(AudioResourcePtr resource);
    void SetStream(std::shared_ptr<AudioStream> stream);
    /// Of a resource, the take drawn last.
    const AudioClipPtr& Clip() const { return clip_; }

    /// From the start, in place of the previous Play.
    void Play();
    /// Over whatever is playing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// The same with its own clip, or a take of its resource.
    void PlayOneShot();
    /// The one-shots too.
    void Stop();

    /// Also during a one-shot, and while the listener is paused.
    bool IsPlaying() const { return !playbacks_.empty(); }
    /// How far the last Play has come; 0 once it has ended.
    Seconds Position() const;
    /// What it puts out at this moment, from -1 to 1, before distance and the mixer.
    float OutputSample() const;

private:
    friend class Audio;
    struct Playback;

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    void DrawTake();
    void Begin(Playback playback);
    bool IsPaused() const;
    void Advance(Seconds time);
    void Sound(AudioDevice& device, const std::optional<Pose>& listener);

    AudioClipPtr clip_;
    AudioResourcePtr resource_;
    std::shared_ptr<AudioStream> stream_;
    std::vector<Playback> playbacks_;
};

}  // namespace velmora
