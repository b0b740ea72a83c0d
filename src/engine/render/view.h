#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace velmora {

/// What a camera sees in one pass.
struct View {
    View(Pose eye, const Mat4& projection, glm::ivec2 size, std::uint32_t layers = ~0u);

    bool Shows(int layer) const { return (layers >> layer & 1) != 0; }
    /// False only when nothing of the box can be in the picture.
    bool MaySee(const Bounds& bounds) const;

    Pose eye;
    /// From the world to GL's clip space.
    Mat4 viewProjection;
    /// Of the target, in pixels.
    glm::ivec2 size;
    std::uint32_t layers;

private:
    /// They face inwards.
    std::array<Vec4, 6> planes_;
};

/// Projections for an eye that looks along +Z. The field of view is vertical.
Mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip);

}  // namespace velmora
