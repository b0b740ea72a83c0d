#pragma once

#include "drive/driver.h"
#include "multiplayer/sabotage/sabotage_gun.h"

// What the match run checks of the sabotage aimed by dragging.
namespace velmora::drive {

/// The sabotage gun that the player holds, if any.
Ref<multiplayer::SabotageGun> HeldSabotageGun();

/// Turns the view with drags, the gun in hand, until its line ends at the gate of another player. Returns that gate,
/// or multiplayer::NoSeat when none could be reached.
int AimSabotageGun(Driver& driver);

}  // namespace velmora::drive
