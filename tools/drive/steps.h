#pragma once

#include "drive/driver.h"

// Stretches of play that several scenarios share.
namespace velmora::drive {

/// From the start of the game to the lobby, giving a nickname if one is asked for.
void ReachLobby(Driver& driver);

/// From the second session on, the lobby greets the player with an offer: this declines it, if it comes.
void DeclineOffer(Driver& driver);

}  // namespace velmora::drive
