#pragma once

#include "engine/ui/controls.h"
#include "scenes/booth/layout.h"

namespace velmora::scenes {

/// The rating panel, as a popup that is hidden until the button is tapped.
void AddRatingPanel(Object& parent, ui::Button& opener);
/// The spot where a player whose rating is complete finds the rater's taser.
void AddRatingReward(Object& parent, const layout::Spot& spot);
/// The reward that the spot places.
void RegisterRatingReward();

}  // namespace velmora::scenes
