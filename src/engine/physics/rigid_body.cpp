/*
 * Keeps a body's velocity and its kinematic and held flags in step between the game and the
 * simulation. Setters mark a velocity as given, so that the simulation takes it over instead of
 * overwriting it, while MeasureVelocity derives one from a trail of recent poses. Changes of
 * either flag end in OnMotionSwitched, which decides what speed survives.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/roster.h"

namespace velmora {
namespace {

/// Long enough to smooth a mouse's jitter, short enough to catch a flick.
constexpr auto MeasuringWindow = 45ms;

Vec3 TurnBetween(Quat from, Quat to) {
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation; this picks the one that turns the
    // shorter way.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis{turn.x, turn.y, turn.z};
    return Normalized(axis) * 2.0f * std::atan2(glm::length(axis), turn.w);
}

}  // namespace

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    const bool wasKinematic = IsKinematic();
    kinematic_ = kinematic;
    OnMotionSwitched(wasKinematic, 0);
    return *this;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    velocity_ = velocity;
    // jumped_ makes the roster forget where a sweep would have started.
    velocityGiven_ = jumped_ = true;
    trail_.clear();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFinite(angularVelocity)) return;
    angularVelocity_ = angularVelocity;
    velocityGiven_ = true;
}

void RigidBody::MoveRotation(Quat rotation) { rotationToMove_ = rotation; }

void RigidBody::Stop() {
    SetVelocity({});
    SetAngularVelocity({});
}

void RigidBody::AddForce(Vec3 newtons) {
    if (!IsKinematic() && IsFinite(newtons)) force_ += newtons;
}

void RigidBody::AddVelocity(Vec3 change) {
    if (!kinematic_) SetVelocity(velocity_ + change);
}

void RigidBody::Hold() {
    held_ = true;
    Stop();
}

void RigidBody::LetGo(float throwShare) {
    const bool wasKinematic = IsKinematic();
    held_ = false;
    OnMotionSwitched(wasKinematic, throwShare);
}

void RigidBody::OnEnabled() {
    trail_.clear();
    Physics::GetRoster().Add(*this);
}

void RigidBody::OnDisabled() { Physics::GetRoster().Remove(*this); }

void RigidBody::OnMotionSwitched(bool wasKinematic, float keptShare) {
    if (wasKinematic == IsKinematic()) return;
    // A velocity given while kinematic passes to the dynamic body whole; a measured one is scaled.
    if (!wasKinematic || !velocityGiven_) {
        velocity_ *= keptShare;
        angularVelocity_ *= keptShare;
    }
    // Keeps PublishVelocities from replacing the starting velocity before Push has handed it over.
    velocityGiven_ = !IsKinematic();
    force_ = {};
    trail_.clear();
}

// Once a frame, not once a step: at a low frame rate most steps see no movement at all.
void RigidBody::MeasureVelocity() {
    const Sample now{Time::Now(), GetObject().GetPose()};
    while (trail_.size() > 1 && now.time - trail_[1].time >= MeasuringWindow) trail_.erase(trail_.begin());
    const Sample before = trail_.empty() ? now : trail_.front();
    // A short trail is still divided by the whole window: 0.09 m within 15 ms counts as 2 m/s, not
    // 6.
    const float span = std::max<Seconds>(now.time - before.time, MeasuringWindow).count();
    velocity_ = (now.pose.position - before.pose.position) / span;
    angularVelocity_ = TurnBetween(before.pose.rotation, now.pose.rotation) / span;
    velocityGiven_ = false;
    trail_.push_back(now);
}

}  // namespace velmora
