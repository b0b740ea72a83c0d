#pragma once

#include "drive/driver.h"

// Stretches of play that several scenarios share.
namespace velmora::drive {

/// The nickname that the run logs in with: the one it was given, or "Officer" and the seed.
std::string Nickname(const Driver& driver);
/// The nickname of another game that the run starts with this seed: "Officer" and the seed, or, when the run was
/// given a nickname, as many of its letters as leave room for the seed within the longest nickname, then the seed.
std::string NicknameOf(const Driver& driver, int seed);

/// From the start of the game to the lobby, giving a nickname if one is asked for: the run's, unless another is given.
void ReachLobby(Driver& driver, std::string nickname = {});

/// From the second session on, the lobby greets the player with an offer: this declines it, if it comes.
void DeclineOffer(Driver& driver);

}  // namespace velmora::drive
