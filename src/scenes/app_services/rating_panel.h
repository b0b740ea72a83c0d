#pragma once

#include "engine/ui/controls.h"

namespace velmora::scenes {

/// The rating panel, as a popup that is hidden until the button is tapped.
void AddRatingPanel(Object& parent, ui::Button& opener);

}  // namespace velmora::scenes
