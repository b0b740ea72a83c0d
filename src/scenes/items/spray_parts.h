#pragma once

#include "items/behaviours/sprays.h"
#include "scenes/items/item_parts.h"

namespace velmora::scenes {

/// A loop while the switches say on, with the burst as it sets off and the breath as it stops where that loop has them.
void SoundWhileOn(Object& object, const Observable<bool>& switches, std::string_view loopSound);

/// Gives a spray its nozzle, its sound and its button, and makes the thing tappable.
void FitSpray(const ItemParts& item, items::BaseSpray& spray, ParticleSettings jet, std::string_view loopSound);

/// A jet of fire.
ParticleSettings FlameJet(float finalSize);

}  // namespace velmora::scenes
