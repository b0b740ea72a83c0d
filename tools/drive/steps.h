#pragma once

#include "drive/driver.h"

// Stretches of play that several scenarios share.
namespace velmora::drive {

/// From the start of the game to the lobby, giving a nickname if one is asked for.
void ReachLobby(Driver& driver);

}  // namespace velmora::drive
