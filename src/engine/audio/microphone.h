#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"

namespace velmora {

/// Records for as long as it lives.
class IMicrophone {
public:
    virtual ~IMicrophone() = default;
    /// The oldest frame not read yet; empty until a whole one has been recorded.
    virtual std::optional<VoiceFrame> Read() = 0;
};

/// The system's default one. Null when there is none.
std::unique_ptr<IMicrophone> OpenMicrophone();
/// One that hears a clip over and over, at the pace of the frame clock.
std::unique_ptr<IMicrophone> OpenMicrophone(AudioClipPtr clip);

/// The loudest sample, from 0 to 1.
float PeakAmplitude(const VoiceFrame& frame);

}  // namespace velmora
