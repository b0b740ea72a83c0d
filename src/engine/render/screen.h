#pragma once

#include "engine/core/math.h"

namespace velmora {

/// The picture that the player sees, in pixels from its bottom left. It is 1280x720 until a window says otherwise.
struct Screen {
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static void Resize(int width, int height);

    static constexpr int HighestQuality = 2;
    /// 0 has no shadows and hard edges, 1 adds shadows, 2 (the default) softens them and smooths the edges.
    static int QualityLevel();
    static void SetQualityLevel(int level);
};

}  // namespace velmora
