/*
 * Plays clips and streams through OpenAL. A device opens channels, each owning one OpenAL source,
 * and a channel is brought up to date by Apply, which also starts it. Clip buffers are shared
 * between channels, while a stream's buffers belong to its channel and are replaced as they are
 * played. A channel whose clip has ended hands its source to the device, which deletes it in
 * CollectFinished. Buffers and the device share the context, which must be current before any
 * other OpenAL call.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/audio_stream.h"
#include "engine/audio/device_probe.h"

namespace velmora {
namespace {

/// The frequency at which the device's low-pass filter has its given gain.
constexpr float FilterReference = 5000;
/// Sounds are baked up to nearly full scale each, and several play at once.
constexpr float MasterGain = 0.9f;
/// In metres. A sound this near is all around, so that one in the hand does not jump from ear to ear.
constexpr float SourceRadius = 0.8f;
// A pitch of zero or less is raised to this, so the device creeps along while the source's own
// position stands still.
constexpr float LowestPitch = 0.01f;

}  // namespace

/// The open device. Clips may outlive the world, so each buffer keeps it open.
class AudioContext {
public:
    AudioContext()
        : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {}
    /// One that plays nowhere and renders what it would play, in mono floats, when asked.
    explicit AudioContext(int rate) : device_(alcLoopbackOpenDeviceSOFT(nullptr)) {
        // Pairs of name and value, closed by a zero.
        const ALCint attributes[]{
            ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
        context_ = device_ ? alcCreateContext(device_, attributes) : nullptr;
    }
    AudioContext(const AudioContext&) = delete;
    ~AudioContext() {
        if (context_) {
            // The order matters: a context must not be current when it is destroyed, and must be
            // gone before its device closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool MakeCurrent() { return context_ && alcMakeContextCurrent(context_); }
    void Render(std::span<float> samples) { alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size())); }

private:
    // Declared before the context, because the initializers run in this order and the context is
    // made from the device.
    ALCdevice* device_;
    ALCcontext* context_;
};

class AudioBuffer {
public:
    AudioBuffer(std::shared_ptr<AudioContext> context, std::span<const std::int16_t> samples, int rate, int channels)
        : context_(std::move(context)) {
        alGenBuffers(1, &id_);
        // OpenAL copies the samples, so the caller may drop its own afterwards.
        alBufferData(id_, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(samples.size_bytes()), rate);
    }
    AudioBuffer(const AudioBuffer&) = delete;
    // The context is released after this body has run, so it is still open here even for the last
    // buffer.
    ~AudioBuffer() { alDeleteBuffers(1, &id_); }

    ALuint Id() const { return id_; }

private:
    std::shared_ptr<AudioContext> context_;
    ALuint id_ = 0;
};

AudioChannel::AudioChannel(AudioDevice& device, std::shared_ptr<AudioBuffer> clip, Moment position)
    : device_(device), clip_(std::move(clip)) {
    alGenSources(1, &source_);
    // With no source to be had the id stays 0, and the other methods return early on it.
    if (!source_) return;
    // Positions are relative to the listener, so Apply can pass on a direction that is already in
    // the listener's view.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_SOURCE_RADIUS, SourceRadius);
    if (clip_) {
        alSourcei(source_, AL_BUFFER, ALint(clip_->Id()));
        // A clip that began before there was a device joins in where it would be by now.
        alSourcef(source_, AL_SEC_OFFSET, float(position.count()));
    }
}

AudioChannel::~AudioChannel() {
    // The source goes before the members release their buffers, since OpenAL refuses to delete a
    // buffer still attached to a source.
    if (source_) alDeleteSources(1, &source_);
}

void AudioChannel::Apply(const ChannelSettings& settings) {
    if (!source_) return;
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, std::max(settings.pitch, LowestPitch));
    alSourcei(source_, AL_LOOPING, settings.loops);
    // The device looks along -Z.
    alSource3f(source_, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    // A cutoff of 2500 Hz gives 0.5 and a high-frequency gain of 0.25; from 5000 Hz up the filter
    // is left off.
    const float passed = std::clamp(settings.cutoff / FilterReference, 0.0f, 1.0f);
    // One filter serves every channel: attaching it copies its present values into the source, so
    // it is set again before each attachment.
    alFilterf(device_.lowPass_, AL_LOWPASS_GAINHF, passed * passed);
    alSourcei(source_, AL_DIRECT_FILTER, passed < 1 ? ALint(device_.lowPass_) : AL_FILTER_NULL);

    const int state = Query(AL_SOURCE_STATE);
    // A clip that has played out is stopped, not initial, so later calls do not start it again. A
    // stream waits until enough frames are queued.
    const bool isReady = state == AL_INITIAL && (clip_ || queued_.size() >= AudioStream::StartFrames);
    if (settings.paused) {
        alSourcePause(source_);
        return;
    }
    // Streams are left out: stopping one would mark its whole queue as played.
    if (state == AL_PAUSED && clip_ && settings.gain != heardGain_) {
        // A paused sound resumes easing from the loudness it had, as if the change came now: one turned down in a
        // pause would be heard at its old volume for a moment. Started afresh, it plays at the new one at once.
        ALfloat offset = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &offset);
        alSourceStop(source_);
        alSourcef(source_, AL_SEC_OFFSET, offset);
    }
    // The state was read before the stop above, so a sound stopped there still counts as paused
    // and is started here.
    if (isReady || state == AL_PAUSED) alSourcePlay(source_);
    heardGain_ = settings.gain;
}

void AudioChannel::Queue(const VoiceFrame& frame) {
    if (!source_) return;
    // This must be read before the rewind, which makes the source initial again, so that Apply
    // waits for a fresh reserve of frames.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_, 1, &id);
        // OpenAL hands buffers back oldest first, matching the front of the list. Only once
        // unqueued may a buffer be deleted.
        queued_.erase(queued_.begin());
    }
    if (ranDry) alSourceRewind(source_);
    // A full queue drops the new frame, which bounds how far the sound can lag.
    if (queued_.size() >= AudioStream::MaxFrames) return;

    const ALuint id = queued_.emplace_back(std::make_unique<AudioBuffer>(device_.context_, frame, VoiceRate, 1))->Id();
    alSourceQueueBuffers(source_, 1, &id);
}

void AudioChannel::LetRingOut() {
    if (!source_) return;
    // A looping source would never stop, and so never be collected.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    // Zeroing the id keeps the destructor from deleting the source, and the buffer travels along
    // because the source still plays from it.
    device_.ringingOut_.push_back({std::exchange(source_, 0), std::move(clip_)});
}

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate) {
    auto context = std::make_shared<AudioContext>(rate);
    return context->MakeCurrent() ? std::make_unique<AudioDevice>(std::move(context)) : nullptr;
}

std::vector<float> AudioDevice::Render(Seconds duration, int rate) {
    // Half a second at 48000 Hz is 24000 samples.
    std::vector<float> samples(std::size_t(duration.count() * rate));
    context_->Render(samples);
    return samples;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    QuietDeviceProbing();
    auto context = std::make_shared<AudioContext>();
    return context->MakeCurrent() ? std::make_unique<AudioDevice>(std::move(context)) : nullptr;
}

AudioDevice::AudioDevice(std::shared_ptr<AudioContext> context) : context_(std::move(context)) {
    // AudioSource::Sound already lowers the gain with distance; the device must not do it a second
    // time.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MasterGain);
    alGenFilters(1, &lowPass_);
    alFilteri(lowPass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioDevice::~AudioDevice() {
    for (const auto& ringing : ringingOut_) alDeleteSources(1, &ringing.source);
    alDeleteFilters(1, &lowPass_);
}

std::unique_ptr<AudioChannel> AudioDevice::Open(AudioClip& clip, Moment position) {
    // The first play fills the buffer and later ones share it, until UnloadData lets go of it.
    if (!clip.buffer_) {
        clip.ReadSamples();
        clip.buffer_ = std::make_shared<AudioBuffer>(context_, clip.samples_, clip.format_.rate, clip.format_.channels);
        clip.DropSamples();
    }
    return std::make_unique<AudioChannel>(*this, clip.buffer_, position);
}

std::unique_ptr<AudioChannel> AudioDevice::OpenStream() {
    return std::make_unique<AudioChannel>(*this, nullptr, Moment());
}

void AudioDevice::CollectFinished() {
    std::erase_if(ringingOut_, [](const RingingOut& ringing) {
        ALint state = 0;
        alGetSourcei(ringing.source, AL_SOURCE_STATE, &state);
        // The source is deleted before its entry is erased, which may free the buffer.
        if (state != AL_PLAYING) alDeleteSources(1, &ringing.source);
        return state != AL_PLAYING;
    });
}

}  // namespace velmora
