#include "engine/animation/body_ik.h"

namespace velmora {
namespace {

/// An elbow that would bend inwards or upwards looks broken: it is led down, out and back.
constexpr Vec3 ElbowHint{0.5f, -1, -0.6f};
/// Short of straight, so that the elbow keeps a direction to bend in.
constexpr float MostStretch = 0.999f;

/// Turns a bone about its own place so that the point `from` of it comes to lie towards `to`.
void Aim(Object& bone, Vec3 from, Vec3 to) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(FromToRotation(from - origin, to - origin) * bone.Rotation());
}

}  // namespace

void FullBodyIK::LateUpdate() {
    // First, since the chest, the head and the shoulders move with it.
    if (pelvisTarget && pelvis) pelvis->SetPosition(pelvisTarget->Position());
    if (headTarget && head) Look();
    Reach(leftArm, -1);
    Reach(rightArm, 1);
}

void FullBodyIK::Look() {
    const Quat body = GetObject().Rotation();
    const Vec3 look = glm::conjugate(body) * headTarget->Forward();
    if (glm::length(look) < 1e-4f) return;
    const float yaw = std::clamp(glm::degrees(std::atan2(look.x, look.z)), -mostHeadYaw, mostHeadYaw);
    const float pitch =
        std::clamp(glm::degrees(-std::asin(std::clamp(look.y, -1.f, 1.f))), -mostHeadPitch, mostHeadPitch);
    if (chest) {
        if (chest->LocalRotation() == chestTurned_) chest->SetLocalRotation(chestPlayed_);
        chestPlayed_ = chest->LocalRotation();
        chest->SetRotation(AngleAxis(chestShare * yaw, body * axis::Up) * chest->Rotation());
        chestTurned_ = chest->LocalRotation();
    }
    head->SetRotation(body * Euler(pitch, yaw, 0));
}

void FullBodyIK::Reach(const Arm& arm, float side) const {
    if (!arm.target || !arm.upperArm || !arm.forearm || !arm.hand) return;
    const Vec3 shoulder = arm.upperArm->Position();
    const float upper = glm::distance(shoulder, arm.forearm->Position());
    const float lower = glm::distance(arm.forearm->Position(), arm.hand->Position());
    const Vec3 toTarget = arm.target->Position() - shoulder;
    const float reach =
        std::clamp(glm::length(toTarget), std::abs(upper - lower) + 1e-3f, (upper + lower) * MostStretch);
    const Vec3 along = Normalized(toTarget);
    if (along == Vec3(0)) return;

    // The elbow lies on the circle where the two bones meet, on the side that the hint points to.
    const Vec3 hint = GetObject().Rotation() * (ElbowHint * Vec3(side, 1, 1));
    Vec3 bend = hint - along * glm::dot(hint, along);
    if (glm::length(bend) < 1e-4f) bend = GetObject().Rotation() * -axis::Up;
    bend = Normalized(bend);
    const float toElbowCentre = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float elbowOut = std::sqrt(std::max(0.f, upper * upper - toElbowCentre * toElbowCentre));
    const Vec3 elbow = shoulder + along * toElbowCentre + bend * elbowOut;

    Aim(*arm.upperArm, arm.forearm->Position(), elbow);
    Aim(*arm.forearm, arm.hand->Position(), shoulder + along * reach);
}

}  // namespace velmora
