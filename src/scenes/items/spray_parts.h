#pragma once

#include "items/behaviours/sprays.h"
#include "scenes/items/item_parts.h"

namespace velmora::scenes {

/// Gives a spray its nozzle, its sound and its button, and makes the thing tappable.
void FitSpray(const ItemParts& item, items::BaseSpray& spray, ParticleSettings jet, std::string_view loopSound);

/// A jet of fire.
ParticleSettings FlameJet(float finalSize);

}  // namespace velmora::scenes
