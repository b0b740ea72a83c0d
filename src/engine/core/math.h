#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres. Y up, +Z forward, +X right. Angles are in degrees.
namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265f;

namespace axis {
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest bounds that hold this box once moved by the matrix.
    Bounds Transformed(const Mat4& matrix) const;
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Stops at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where the value lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The shortest signed turn from one angle to the other.
float DeltaAngle(float from, float to);

/// A critically damped step towards the target, which never overshoots it: `velocity` is kept between calls, and
/// `smoothTime` is roughly the seconds it takes to get there.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 from, Vec3 to);
bool IsFinite(Vec3 vector);

/// Applied Z, then X, then Y. A yaw of +90 turns right into backward; a positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Each angle from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose +Z is `forward`; none when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

}  // namespace velmora
