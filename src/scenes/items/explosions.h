#pragma once

#include "items/behaviours/explosives.h"

namespace velmora::scenes {

/// Stars, which scorch a passenger who stands too near.
items::ExplosionByCode FireworkExplosion();
/// Harmless confetti.
items::ExplosionByCode PinataExplosion();
/// A ball of fire, which throws a passenger off his feet.
items::ExplosionByCode BlastExplosion();

/// The same codes with only their sight and sound, for the copies of other players' items.
items::ItemExplosionsList MirroredExplosions();

}  // namespace velmora::scenes
