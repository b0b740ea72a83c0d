/*
 * Hands out speech one whole VoiceFrame at a time, from a capture device or from a looping clip.
 * Read does not wait: it returns empty until a frame is due. The device reports how much it has
 * recorded, while the clip compares the time since it was opened with the samples already read.
 */
#include "engine/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/device_probe.h"

namespace velmora {
namespace {

constexpr int FrameSamples = std::tuple_size_v<VoiceFrame>;
/// What is kept while nobody reads.
constexpr int BacklogSamples = VoiceRate / 2;

class DeviceMicrophone final : public IMicrophone {
public:
    explicit DeviceMicrophone(ALCdevice* device) : device_(device, alcCaptureCloseDevice) { alcCaptureStart(device); }

    std::optional<VoiceFrame> Read() override {
        ALCint recorded = 0;
        alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &recorded);
        // Asking OpenAL for more samples than it has captured is an error, so a partial frame
        // stays in its buffer for a later call.
        if (recorded < FrameSamples) return std::nullopt;
        VoiceFrame frame{};
        alcCaptureSamples(device_.get(), frame.data(), FrameSamples);
        return frame;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device_;
};

class ClipMicrophone final : public IMicrophone {
public:
    explicit ClipMicrophone(AudioClipPtr clip) : clip_(std::move(clip)) {}

    std::optional<VoiceFrame> Read() override {
        if (Time::Now(Clock::Real) - opened_ < Heard() + VoiceFrameTime) return std::nullopt;
        VoiceFrame frame{};
        for (auto& sample : frame) {
            // Wraps around the clip: after 2.5 seconds of a 1 second clip, the sample comes from
            // 0.5 seconds.
            const Moment moment(std::fmod(Heard().count(), clip_->Length().count()));
            sample = std::int16_t(clip_->SampleAt(moment) / ToAmplitude(1));
            ++samplesRead_;
        }
        return frame;
    }

private:
    Moment Heard() const { return Moment(double(samplesRead_) / VoiceRate); }

    AudioClipPtr clip_;
    Moment opened_ = Time::Now(Clock::Real);
    std::int64_t samplesRead_ = 0;
};

}  // namespace

std::unique_ptr<IMicrophone> OpenMicrophone() {
    QuietDeviceProbing();
    ALCdevice* device = alcCaptureOpenDevice(nullptr, VoiceRate, AL_FORMAT_MONO16, BacklogSamples);
    return device ? std::make_unique<DeviceMicrophone>(device) : nullptr;
}

std::unique_ptr<IMicrophone> OpenMicrophone(AudioClipPtr clip) {
    return std::make_unique<ClipMicrophone>(std::move(clip));
}

float PeakAmplitude(const VoiceFrame& frame) {
    const auto [lowest, highest] = std::ranges::minmax(frame);
    // The signs promote both values to int, so -32768 can be negated without overflow and max gets
    // two arguments of one type.
    return ToAmplitude(std::max(-lowest, +highest));
}

}  // namespace velmora
