/*
 * Splits the bomb moments between the passenger at the desk and those in the queue, so one request
 * can reach them all.
 */
#include "passengers/voice/bomb_audio_request.h"

namespace velmora::passengers {

bool BombAudioRequest::CanReproduce(bool isInFront) const {
    using Moments = BombVoiceConstants;
    const auto isAnyOf = [this](auto... moments) { return ((audioMoment == moments) || ...); };
    // Any moment outside the chosen list gives false.
    return isInFront ? isAnyOf(Moments::TerrorRevealed, Moments::TerrorBombDefused, Moments::TerrorDiscovered,
                               Moments::TerrorDontGiveBomb)
                     : isAnyOf(Moments::BombRevealed, Moments::DefuseSuccess, Moments::DefuseFailed);
}

}  // namespace velmora::passengers
