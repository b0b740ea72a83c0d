#pragma once

#include "drive/driver.h"

// Stretches of play that several scenarios share.
namespace velmora::drive {

/// From the start of the game to the lobby, giving a nickname if one is asked for: "Officer" and the seed, unless
/// another is given.
void ReachLobby(Driver& driver, std::string nickname = {});

/// From the second session on, the lobby greets the player with an offer: this declines it, if it comes.
void DeclineOffer(Driver& driver);

}  // namespace velmora::drive
