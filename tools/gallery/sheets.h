#pragma once

#include <span>
#include <string>

#include "engine/render/picture.h"

// Contact sheets of the game's content. They need a world and a window.
namespace velmora::gallery {

struct SheetOptions {
    /// Of one picture, in pixels.
    int size = 240;
    /// Each subject is shown once for every one of these: how far round from its front it is seen, in degrees.
    std::vector<float> yaws{25};
    float pitch = 20;
    bool hasCaptions = true;
    /// 0 chooses.
    int columns = 0;

    PictureOptions Picture(float yaw) const {
        return {.width = size, .height = size, .viewer = Euler(pitch, 180 + yaw, 0)};
    }
};

/// Each with its number of triangles.
Image ModelSheet(std::span<const std::string> keys, const SheetOptions& options = {});
/// Each clip at four moments, played on the model.
Image ClipSheet(std::span<const std::string> keys, const std::string& model, const SheetOptions& options = {});

}  // namespace velmora::gallery
