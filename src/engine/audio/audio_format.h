#pragma once

#include <array>
#include <cstdint>

#include "engine/core/time.h"

namespace velmora {

/// A 16-bit sample, from -1 to 1.
constexpr float ToAmplitude(int sample) { return float(sample) / 32768; }

// Live speech, from the microphone through the codec to a stream, has one channel and travels in frames.
constexpr int VoiceRate = 24000;
constexpr auto VoiceFrameTime = 20ms;
using VoiceFrame = std::array<std::int16_t, VoiceRate * VoiceFrameTime / 1s>;

}  // namespace velmora
