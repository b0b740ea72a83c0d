/*
 * Push feeds two queues of voice frames; Advance uses up the timed one as time passes, and
 * CurrentSample reads the frame at its front.
 */
#include "engine/audio/audio_stream.h"

namespace velmora {

void AudioStream::Push(const VoiceFrame& frame) {
    for (auto* queue : {&frames_, &unsent_}) {
        queue->push_back(frame);
        if (queue->size() > MaxFrames) queue->pop_front();
    }
}

void AudioStream::Clear() { *this = {}; }

void AudioStream::Advance(Seconds time) {
    if (!flowing_) {
        flowing_ = frames_.size() >= StartFrames;
        position_ = {};
        return;
    }
    for (position_ += time; position_ >= VoiceFrameTime && !frames_.empty(); position_ -= VoiceFrameTime) {
        frames_.pop_front();
    }
    // Once it runs dry, StartFrames must gather again before sound resumes. While flowing_ holds
    // there is a front frame to read.
    flowing_ = !frames_.empty();
}

float AudioStream::CurrentSample() const {
    if (!flowing_) return 0;
    const VoiceFrame& frame = frames_.front();
    return ToAmplitude(frame[std::min(std::size_t(position_.count() * VoiceRate), frame.size() - 1)]);
}

}  // namespace velmora
