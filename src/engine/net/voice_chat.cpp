/*
 * Carries speech from a microphone through the runner to the other players' speakers.
 * VoiceRecorder encodes and numbers the frames that are loud enough, or follow closely on loud
 * ones; VoiceSpeaker takes the packets of the player who has authority over its object and feeds
 * them, decoded, to the stream its source plays.
 */
#include "engine/net/voice_chat.h"

#include "engine/scene/world.h"

namespace velmora::net {
namespace {

constexpr float SpeechLevel = 0.02f;
/// Sending goes on this long after the last loud frame, so that the ends of words are not cut.
constexpr int LingerFrames = 400ms / VoiceFrameTime;
constexpr int MostConcealedFrames = 3;

struct VoiceInput final : System {
    VoiceRecorder::Input open;
};

}  // namespace

void VoiceRecorder::SetInput(Input input) { World::Get<VoiceInput>().open = std::move(input); }

void VoiceRecorder::Update() {
    const auto runner = GetObject().Get<NetworkRunner>();
    const auto& open = World::Get<VoiceInput>().open;
    if (!recordingEnabled || !open || !runner || !runner->IsRunning()) return Close();
    // Stays set even if opening gave nothing, so a failed microphone is not tried again until
    // Close.
    if (!microphone_) microphone_ = open();
    if (!*microphone_) return;

    while (const auto frame = (*microphone_)->Read()) {
        peak_ = PeakAmplitude(*frame);
        framesToLinger_ = peak_ >= SpeechLevel ? LingerFrames : std::max(framesToLinger_ - 1, 0);
        // Only frames sent are counted, so a speaker does not take silence for loss.
        if (framesToLinger_ > 0) runner->SendVoice(++sequence_, encoder_.Encode(*frame));
    }
}

void VoiceRecorder::Close() {
    microphone_.reset();
    peak_ = 0;
}

void VoiceSpeaker::RestartPlayback() {
    StopPlayback();
    if (!IsSpawned() || !IsEnabled()) return;
    source->SetStream(stream_);
    source->Play();
    Runner().OnVoice().Subscribe(listening_, [this](const wire::Voice& voice) {
        if (IsRunning() && voice.sender == GetNetworkObject().StateAuthority()) Hear(voice);
    });
}

void VoiceSpeaker::StopPlayback() {
    listening_.Clear();
    stream_->Clear();
    // Packets missed while stopped must not count as a gap.
    lastSequence_.reset();
    if (source) source->Stop();
}

void VoiceSpeaker::Hear(const wire::Voice& voice) {
    // The cast carries the count over the wrap: 0 after 65535 misses none, 13 after 10 misses two.
    // A repeat gives 65535, too many to conceal.
    const int missed = lastSequence_ ? std::uint16_t(voice.sequence - *lastSequence_ - 1) : 0;
    lastSequence_ = voice.sequence;
    for (int i = 0; missed <= MostConcealedFrames && i < missed; ++i) stream_->Push(decoder_.Conceal());
    if (const auto frame = decoder_.Decode(voice.packet)) {
        stream_->Push(*frame);
        ++framesHeard_;
    }
}

}  // namespace velmora::net
