#pragma once

#include "engine/reactive/observable.h"

namespace velmora::round {

/// Settles a single-play wave: its end condition, the progression, the score, the coins and the leaderboard.
class EndWaveAction {
public:
    /// All but the posting of a new high score happens within the call. The stream emits once that is done too.
    Observable<Unit> Execute() const;
};

/// Turns the points of a wave or a match into coins.
class WaveCurrencyRewardService {
public:
    /// Returns the coins granted, which a full purse makes fewer than those earned.
    int GiveCurrencyReward(int score) const;
};

}  // namespace velmora::round
