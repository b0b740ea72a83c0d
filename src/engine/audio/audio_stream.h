#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_format.h"

namespace velmora {

/// Live speech on its way to a source. It waits for a few frames before it starts, to ride out uneven arrival, and
/// drops the oldest rather than fall far behind.
class AudioStream {
public:
    static constexpr int StartFrames = 3;
    static constexpr int MaxFrames = 20;

    void Push(const VoiceFrame& frame);
    void Clear();

private:
    friend class AudioSource;

    void Advance(Seconds time);
    float CurrentSample() const;

    std::deque<VoiceFrame> frames_;
    /// Those that the sound device has not been given yet.
    std::deque<VoiceFrame> unsent_;
    /// Into the first frame.
    Seconds position_{};
    bool flowing_ = false;
};

}  // namespace velmora
