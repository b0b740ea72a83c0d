/*
 * Holds the fixed durations, the clock factor and the coin source name that the round's rules and
 * boards share, all known at compile time.
 */
#pragma once

#include "engine/core/time.h"

namespace velmora::round {

/// The pace of a round, in game time.
struct GameRulesConstants {
    static constexpr auto WaveIntroSeconds = 3s;
    static constexpr auto BoardingCloseAnnouncementSeconds = 5s;
    static constexpr auto PlaneDispatchFeedbackSeconds = 16s;
    static constexpr auto WaveResultFeedbackSeconds = 7s;
    static constexpr auto DudivizaBreachFeedbackSeconds = 5s;
    static constexpr auto FlightMissedFeedbackSeconds = 5s;
    static constexpr auto LeaderboardSeconds = 8s;
    static constexpr auto NextFlightWaitSeconds = 3s;
    static constexpr auto ResetGameWaitSeconds = 3s;

    // These two bound the random wait between security reminders on the boarding board. The draw
    // there takes their bare count() as seconds, so both must stay in whole seconds, with the
    // minimum below the maximum.
    static constexpr auto MinDudivizaAnnouncementIntervalSeconds = 30s;
    static constexpr auto MaxDudivizaAnnouncementIntervalSeconds = 60s;

    /// How much faster the wave clock runs while a bomb ticks.
    static constexpr float BombSpeedMultiplier = 1.5f;
    static constexpr auto BombExplosionFeedbackTime = 3s;
    static constexpr auto SentrovaFTUEBombDefusedAudioTime = 8s;
    static constexpr auto SentrovaFTUEBombExplodedAudioTime = 11s;
    static constexpr auto SentrovaFinalAudioTime = 17s;

    // Given to the purse as the source of a wave's coins; analytics tracks the same grant as
    // "wave".
    static constexpr auto WaveResultSource = "wave_result";
};

}  // namespace velmora::round
