#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_format.h"

struct OpusDecoder;
struct OpusEncoder;

namespace velmora {

/// No packet is longer.
constexpr std::size_t MaxVoicePacketBytes = 160;

/// Packs one speaker's frames, in order, into about 60 bytes each.
class VoiceEncoder {
public:
    VoiceEncoder();
    std::vector<std::uint8_t> Encode(const VoiceFrame& frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder_;
};

/// Unpacks one speaker's packets, in order.
class VoiceDecoder {
public:
    VoiceDecoder();
    /// Empty for anything but one frame of speech, so it is safe on what a peer sends.
    std::optional<VoiceFrame> Decode(std::span<const std::uint8_t> packet);
    /// A guess at a frame whose packet was lost.
    VoiceFrame Conceal();

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder_;
};

}  // namespace velmora
