/*
 * Stores mixer parameters by name and turns those of a group into a gain factor and a cutoff, with
 * neutral values for names that were never set.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace velmora {

void AudioMixer::SetFloat(std::string_view parameter, float value) {
    // Comparisons with NaN are false, so NaN falls to Silence too.
    World::Get<AudioMixer>().parameters_[std::string(parameter)] = value > Silence ? value : Silence;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) {
    const auto& parameters = World::Get<AudioMixer>().parameters_;
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

float AudioMixer::Gain(const AudioMixerGroup& group) {
    float decibels = 0;
    for (const auto parameter : group.volumeParameters) decibels += GetFloat(parameter).value_or(0);
    // Volumes of -6 and -14 add up to -20 decibels, a factor of 0.1.
    return decibels > Silence ? std::pow(10.0f, decibels / 20) : 0;
}

float AudioMixer::Cutoff(const AudioMixerGroup& group) { return GetFloat(group.lowPassParameter).value_or(OpenCutoff); }

}  // namespace velmora
