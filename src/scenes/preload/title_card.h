#pragma once

#include "engine/ui/canvas.h"

namespace velmora::scenes {

/// Covers the screen with the game's name on the sky: the backdrop of "Preload" and "Loading".
ui::Canvas& AddTitleCard(Object& scene);

}  // namespace velmora::scenes
