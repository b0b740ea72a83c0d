#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"

namespace velmora {

class AudioContext;
class AudioDevice;

struct ChannelSettings {
    float gain = 1;
    float pitch = 1;
    float cutoff = AudioMixer::OpenCutoff;
    /// As the listener sees it. Zero is from nowhere.
    Vec3 direction;
    bool loops = false;
    bool paused = false;
};

/// One sound in the device. It starts with the first Apply and stops when it is destroyed. When the device has no
/// room left, the channel is mute.
class AudioChannel {
public:
    AudioChannel(AudioDevice& device, std::shared_ptr<AudioBuffer> clip, Moment position);
    AudioChannel(const AudioChannel&) = delete;
    ~AudioChannel();

    void Apply(const ChannelSettings& settings);
    /// For a stream.
    void Queue(const VoiceFrame& frame);
    /// The device runs a little behind the frame clock: this leaves it to finish the clip by itself.
    void LetRingOut();

private:
    int Query(int property) const;

    AudioDevice& device_;
    unsigned source_ = 0;
    std::shared_ptr<AudioBuffer> clip_;
    std::vector<std::unique_ptr<AudioBuffer>> queued_;
    /// The gain it last played with.
    float heardGain_ = 0;
};

/// The sound card. It only follows the sources: nothing in the game depends on its state.
class AudioDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// One that plays nowhere, so that what it would play can be measured. Null when the library cannot make one.
    static std::unique_ptr<AudioDevice> OpenLoopback(int rate);
    explicit AudioDevice(std::shared_ptr<AudioContext> context);
    ~AudioDevice();

    std::unique_ptr<AudioChannel> Open(AudioClip& clip, Moment position);
    std::unique_ptr<AudioChannel> OpenStream();
    void CollectFinished();
    /// What a loopback device plays next, in mono samples at its rate.
    std::vector<float> Render(Seconds duration, int rate);

private:
    friend class AudioChannel;

    struct RingingOut {
        unsigned source;
        std::shared_ptr<AudioBuffer> clip;
    };

    std::shared_ptr<AudioContext> context_;
    unsigned lowPass_ = 0;
    std::vector<RingingOut> ringingOut_;
};

}  // namespace velmora
