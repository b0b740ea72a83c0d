/*
 * Answers distance, normal, cast and overlap queries for a box core grown by a radius. Points are
 * mostly brought into the volume's own space, where clamping to the half size gives the nearest
 * point of the core. Overlaps turns to Bullet's distance solver only when the cheaper ball tests
 * cannot decide.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace velmora {
namespace {

constexpr float TouchDistance = 1e-4f;
constexpr int MaxCastSteps = 24;

Vec3 ToLocal(const Volume& volume, Vec3 point) {
    return glm::conjugate(volume.pose.rotation) * (point - volume.pose.position);
}

Vec3 ClosestOnCore(const Volume& volume, Vec3 point) {
    const Vec3 local = glm::clamp(ToLocal(volume, point), -volume.halfCore, volume.halfCore);
    return volume.pose.position + volume.pose.rotation * local;
}

/// A volume's core, as the distance solver sees it.
class CoreShape final : public btBoxShape {
public:
    // Bullet's box constructor takes a collision margin off its size, so the exact half size is
    // set afterwards, zero axes included.
    explicit CoreShape(Vec3 halfCore) : btBoxShape({1, 1, 1}) { setImplicitShapeDimensions(ToBullet(halfCore)); }
};

}  // namespace

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // A unit cube turned by 45 degrees about one axis reaches 0.354 + 0.354 = 0.707 along the
    // other two.
    const Vec3 reach =
        glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
    return {pose.position - reach, pose.position + reach};
}

Vec3 Volume::ClosestPoint(Vec3 point) const { return MoveTowards(ClosestOnCore(*this, point), point, radius); }

Vec3 Volume::NormalNear(Vec3 point) const {
    const Vec3 local = ToLocal(*this, point);
    const Vec3 outside = local - glm::clamp(local, -halfCore, halfCore);
    if (glm::length(outside) > 10 * TouchDistance) return pose.rotation * glm::normalize(outside);

    const Vec3 depth = halfCore - glm::abs(local);
    // In or on the core there is no outward offset to use, so the face with the least depth wins.
    // Depths of (0.5, 0.8, 3) pick x, and ties go to the earlier axis.
    const int nearestFace = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal;
    normal[nearestFace] = local[nearestFace] < 0 ? -1 : 1;
    return pose.rotation * normal;
}

std::optional<float> Volume::Cast(const Ray& ray, float ballRadius, float maxDistance) const {
    const Ray local{ToLocal(*this, ray.origin), glm::conjugate(pose.rotation) * ray.direction};
    float travelled = 0;
    for (int step = 0; step < MaxCastSteps && travelled <= maxDistance; ++step) {
        const Vec3 point = local.At(travelled);
        const Vec3 toCore = glm::clamp(point, -halfCore, halfCore) - point;
        const float gap = glm::length(toCore) - radius - ballRadius;
        // Contact at the first step means the ball started there, which is no hit.
        if (gap <= TouchDistance) return step == 0 ? std::nullopt : std::optional(travelled);

        // The volume is convex, so the ball can go as far as the plane that touches it at its nearest point.
        const float approach = glm::dot(glm::normalize(toCore), local.direction);
        if (approach <= 0) break;
        // Head on, a gap of 3.5 is crossed in one step; at an approach of 0.5 the step is 7.
        // Running out of steps counts as a miss.
        travelled += gap / approach;
    }
    return std::nullopt;
}

bool Volume::Overlaps(const Volume& other) const {
    const auto reachesBall = [](const Volume& volume, Vec3 center, float ballRadius) {
        return glm::distance(ClosestOnCore(volume, center), center) <= volume.radius + ballRadius + TouchDistance;
    };
    if (reachesBall(*this, other.pose.position, other.radius)) return true;
    if (reachesBall(other, pose.position, radius)) return true;
    // A volume without a core is a ball, and the tests above were already exact for it.
    if (halfCore == Vec3() || other.halfCore == Vec3()) return false;

    const CoreShape own(halfCore), others(other.halfCore);
    btGjkEpaSolver2::sResults result;
    const bool coresApart = btGjkEpaSolver2::Distance(&own, ToBullet(pose), &others, ToBullet(other.pose),
                                                      ToBullet(pose.position - other.pose.position), result);
    return !coresApart || result.distance <= radius + other.radius;
}

}  // namespace velmora
