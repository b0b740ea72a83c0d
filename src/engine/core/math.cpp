/*
 * Supplies vector, angle and rotation arithmetic on top of glm. Much of it leans on Normalized,
 * which gives zero for a vector without direction; the rotation builders test for that zero and
 * take a fallback. Nothing is stored between calls, so the caller of SmoothDamp keeps the velocity
 * and passes it in again.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float ShortestLength = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // Expects a unit direction. Crossing with Up fails for a nearly vertical one, so from 0.9 on
    // Forward is used: (0, 1, 0) gives (-1, 0, 0).
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? axis::Up : axis::Forward, direction));
}

float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 becomes 270, but a tiny negative angle such as -0.000001 rounds to 360 exactly and must
    // become 0 to stay below it.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // A column is where the matrix sends one axis. Absolute values make the half extents add up
    // whatever their signs, which spares transforming eight corners.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * half[i];
    return {center - reach, center + reach};
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target once within reach: with a step of 3, going to 10, 0 gives 3 and
    // 9 gives 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    // The exact step of a critically damped spring whose natural frequency brings it home in about smoothTime.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - target;
    // Needs the old velocity, so it is computed before the next line replaces it. As the solution
    // is exact, two steps of 0.1 s land where one of 0.2 s does, apart from rounding.
    const Vec3 drive = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drive) * decay;
    const Vec3 next = target + (offset + drive) * decay;
    // A spring that started towards the target with speed of its own could carry past it.
    if (glm::dot(target - current, next - target) > 0) {
        // Otherwise the leftover speed would carry the next call past the target.
        velocity = Vec3(0);
        return target;
    }
    return next;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 gives 20, from 10 to 350 first 340 and then -20. A half turn stays +180.
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vec3();
}

float Angle(Vec3 from, Vec3 to) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine loses
    // digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Here yaw and roll turn about the same line and cannot be told apart, so yaw takes the whole
    // turn and roll is 0.
    const bool straightUpOrDown = level < 1e-4f;
    const float pitch = std::atan2(-m[2].y, level);
    const float yaw = straightUpOrDown ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = straightUpOrDown ? 0 : std::atan2(m[0].y, m[1].y);
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Reached when forward runs along up, which then says nothing about the sideways direction.
    if (right == Vec3()) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 pivot = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Opposite vectors have no cross product but are 180 degrees apart, so any perpendicular axis
    // will do; for equal ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), pivot == Vec3() ? AnyPerpendicular(Normalized(from)) : pivot);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A zero angle has returned to already if maxDegrees is not negative, so the division is
    // sound. For 90 degrees and a limit of 30, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // from 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act first, along the object's own axes, then the
    // rotation, then the position.
    for (int i = 0; i < 3; ++i) matrix[i] *= scale[i];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace velmora
