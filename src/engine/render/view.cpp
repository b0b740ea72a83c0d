/*
 * Works out a camera's matrix and six clip planes once, in the constructor, and tests boxes
 * against them. Changing `eye` or `viewProjection` later does not move the planes.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace velmora {

View::View(Pose eye, const Mat4& projection, glm::ivec2 size, std::uint32_t layers)
    : eye(eye),
      viewProjection(projection * glm::inverse(Compose(eye.position, eye.rotation))),
      size(size),
      layers(layers) {
    // GLM stores columns, so transposing gives rows. A point is inside when -w <= x <= w, and w +
    // x >= 0 is its product with rows[3] + rows[0].
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = rows[3] + rows[i];
        planes_[2 * i + 1] = rows[3] - rows[i];
    }
}

bool View::MaySee(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extent = bounds.Size() * 0.5f;
    // Tests the box corner farthest along each plane's normal. Only the sign counts, so the planes
    // need no normalizing.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) >= 0; });
}

Mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip) {
    return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip);
}

}  // namespace velmora
