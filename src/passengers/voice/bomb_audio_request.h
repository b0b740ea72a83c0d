#pragma once

#include <string>

namespace velmora::passengers {

struct BombVoiceConstants {
    // Said in the queue.
    static constexpr auto BombRevealed = "bombrevealed";
    static constexpr auto DefuseSuccess = "defusesuccess";
    static constexpr auto DefuseFailed = "defusefailed";
    // Said at the desk.
    static constexpr auto TerrorDiscovered = "terrordiscovered";
    static constexpr auto TerrorBombDefused = "terrorbombdefused";
    static constexpr auto TerrorRevealed = "terrorrevealed";
    static constexpr auto TerrorDontGiveBomb = "terrordontgivebomb";
};

/// Asks one particular passenger for his line about the bomb.
struct BombAudioRequest {
    std::string audioMoment;

    /// Only the one whose bomb was found keeps calm.
    std::string Mood() const { return audioMoment == BombVoiceConstants::TerrorDiscovered ? "calm" : "nervous"; }
    bool CanReproduce(bool isInFront) const;
};

}  // namespace velmora::passengers
