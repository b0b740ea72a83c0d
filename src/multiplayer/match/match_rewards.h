#pragma once

#include "engine/reactive/disposable.h"
#include "multiplayer/api/match.h"

namespace velmora::multiplayer {

/// Puts a seat's score on the month's board and pays it out in coins.
class GiveMultiplayerRewards {
public:
    void Execute(const PassengersTypeProcessed& tally);

private:
    /// They go on though the player leaves the match.
    CompositeDisposable submissions_;
};

/// What the results mean for the local player: his progression and his rewards.
void SettleLocalSeat(const MatchStateInformation& match);

/// Reports a new phase to analytics.
void SendNewStateEvent(MultiplayerMatchState stateName, bool hasStateAuthority);

}  // namespace velmora::multiplayer
