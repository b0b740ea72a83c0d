#pragma once

#include "drive/driver.h"
#include "waves/api/passenger_data.h"

// How the match run gets a sabotage gun into the hand, and sees what it does.
namespace velmora::drive {

/// Where each sabotage gun in the hall lies, on the screen and in the world, and whether a hand may take it: told when
/// none is within reach.
std::string WhereSabotageGunsLie(Driver& driver);
/// Whether his sabotage gun is in his suitcase rather than in his pockets.
bool PacksASabotageGun(const waves::PassengerData& passenger);

/// From now on, each wave of this player's line that is drawn before its round begins has a passenger with a sabotage
/// gun at its head, one with the gun in his pockets if there is one. The game draws the order of the line at random,
/// and this is an order it may draw: the run need not wait for the gun to come by chance.
void PutASabotageGunFirstInLine(Driver& driver, CompositeDisposable& owner);

/// Calls `onInk` for each blot of ink that lands before this player's own eyes. Watched each frame: the ink is gone
/// again before a busy officer looks up.
void WatchForInk(Driver& driver, CompositeDisposable& owner, std::function<void()> onInk);

}  // namespace velmora::drive
