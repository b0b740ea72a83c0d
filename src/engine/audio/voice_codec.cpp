/*
 * Wraps an Opus encoder and decoder, both mono at VoiceRate. Opus carries state from one frame to
 * the next, so speakers cannot share an instance, and Conceal has to be called at the lost
 * packet's place in the order. A failure to encode throws, while a packet that cannot be decoded
 * gives an empty result.
 */
#include "engine/audio/voice_codec.h"

#include <opus.h>

#include "engine/core/error.h"

namespace velmora {
namespace {

constexpr int BitsPerSecond = 24000;
/// Of 10. Encoding happens in the frame loop.
constexpr int Complexity = 5;

}  // namespace

VoiceEncoder::VoiceEncoder()
    : encoder_(opus_encoder_create(VoiceRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy) {
    if (!encoder_) throw InvalidOperationException("The voice encoder cannot be created");
    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(BitsPerSecond));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_COMPLEXITY(Complexity));
}

std::vector<std::uint8_t> VoiceEncoder::Encode(const VoiceFrame& frame) {
    std::vector<std::uint8_t> packet(MaxVoicePacketBytes);
    const int size = opus_encode(encoder_.get(), frame.data(), int(frame.size()), packet.data(), int(packet.size()));
    if (size < 0) throw InvalidOperationException(opus_strerror(size));
    packet.resize(size);
    return packet;
}

VoiceDecoder::VoiceDecoder() : decoder_(opus_decoder_create(VoiceRate, 1, nullptr), opus_decoder_destroy) {
    if (!decoder_) throw InvalidOperationException("The voice decoder cannot be created");
}

std::optional<VoiceFrame> VoiceDecoder::Decode(std::span<const std::uint8_t> packet) {
    // Opus takes a packet without data as a lost one and would make up speech for it, so an empty
    // one is turned away first.
    if (packet.empty() || packet.size() > MaxVoicePacketBytes) return std::nullopt;
    VoiceFrame frame{};
    const int size = int(frame.size());
    // Errors are negative and a shorter packet gives fewer samples, so this comparison refuses
    // both.
    if (opus_decode(decoder_.get(), packet.data(), int(packet.size()), frame.data(), size, 0) != size)
        return std::nullopt;
    return frame;
}

VoiceFrame VoiceDecoder::Conceal() {
    VoiceFrame frame{};
    // Null data asks Opus to fill the gap from what it decoded before; if that fails, the frame is
    // silence.
    if (opus_decode(decoder_.get(), nullptr, 0, frame.data(), int(frame.size()), 0) < 0) frame = {};
    return frame;
}

}  // namespace velmora
