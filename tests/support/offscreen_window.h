#pragma once

#include <string_view>

#include "engine/device/window.h"
#include "engine/render/image.h"

namespace velmora {

/// While one lives, the world is really drawn, without a display.
class OffscreenWindow {
public:
    explicit OffscreenWindow(int width = 1280, int height = 720);
    ~OffscreenWindow();

    /// Draws the world as it stands and returns the picture, after keeping it under the name.
    Image Shoot(std::string_view name) const;
    /// Saves "<name>.png" in the folder that the environment variable VANTREL_SHOTS names, if it is set.
    static void Keep(const Image& picture, std::string_view name);

private:
    Vec2 formerSize_;
    Window window_;
};

}  // namespace velmora
