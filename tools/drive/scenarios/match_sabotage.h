#pragma once

#include "drive/driver.h"

// How the match run gets a sabotage gun into the hand.
namespace velmora::drive {

/// Where each sabotage gun in the hall lies, on the screen and in the world, and whether a hand may take it: told when
/// none is within reach.
std::string WhereSabotageGunsLie(Driver& driver);

}  // namespace velmora::drive
