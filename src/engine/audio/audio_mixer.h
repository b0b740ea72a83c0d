#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace velmora {

/// A kind of sound, and the parameters of the mixer that act on it.
struct AudioMixerGroup {
    /// In decibels. They add up.
    std::array<std::string_view, 2> volumeParameters;
    /// A cutoff in hertz.
    std::string_view lowPassParameter;
    bool playsInPause = false;
};

/// Named values that turn whole groups of sounds down or muffle them. One that was never set does nothing.
class AudioMixer final : public System {
public:
    /// At this many decibels or fewer, a group is silent.
    static constexpr float Silence = -80;
    /// A cutoff that lets everything through.
    static constexpr float OpenCutoff = 22000;

    /// Anything below Silence, or not a number, is stored as Silence.
    static void SetFloat(std::string_view parameter, float value);
    static std::optional<float> GetFloat(std::string_view parameter);

    /// The factor on the volume of the group's sounds.
    static float Gain(const AudioMixerGroup& group);
    static float Cutoff(const AudioMixerGroup& group);

private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace velmora
