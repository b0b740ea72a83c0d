#pragma once

#include <optional>

#include "engine/core/math.h"

namespace velmora {

/// A box with rounded edges, in world space. A sphere has no core, a capsule has a line for one, and a plain box has
/// no rounding, so one set of queries serves all three.
struct Volume {
    Pose pose;
    Vec3 halfCore;
    float radius = 0;

    static Volume Box(Vec3 center, Vec3 halfSize, Quat rotation = {}) { return {{center, rotation}, halfSize}; }

    Vec3 HalfSize() const { return halfCore + radius; }
    /// The radius of the largest ball that fits inside.
    float InnerRadius() const { return glm::min(halfCore.x, glm::min(halfCore.y, halfCore.z)) + radius; }
    Bounds WorldBounds() const;
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The outward direction of the surface nearest to the point.
    Vec3 NormalNear(Vec3 point) const;
    /// How far a ball travels along the ray before it touches. One that starts inside never does.
    std::optional<float> Cast(const Ray& ray, float ballRadius, float maxDistance) const;
    bool Overlaps(const Volume& other) const;

    bool operator==(const Volume& other) const {
        return pose.position == other.pose.position && pose.rotation == other.pose.rotation &&
               halfCore == other.halfCore && radius == other.radius;
    }
};

}  // namespace velmora
