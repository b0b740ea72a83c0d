#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace velmora {

/// Makes an object, with the colliders on and below it, one solid thing. A dynamic body is moved by gravity and by what
/// it hits. A kinematic one is moved only through its object (or a parent), and pushes the others aside.
class RigidBody final : public Component {
public:
    explicit RigidBody(float kilograms = 1) : mass(kilograms) {}

    float mass;
    bool useGravity = true;
    /// The share of its speed, and of its spin, that it loses in a second.
    float linearDamping = 0.02f;
    float angularDamping = 0.3f;
    bool freezePosition = false;
    bool freezeRotation = false;
    /// For fast things: whatever lies on the way between two steps is met too.
    bool continuous = false;
    /// Bodies with the same number, other than 0, pass through each other.
    int family = 0;

    /// Also true while it is held.
    bool IsKinematic() const { return kinematic_ || held_; }
    /// While it is held, this takes effect at the release.
    RigidBody& SetKinematic(bool kinematic);

    /// A kinematic body's is measured from how it moved in the last moments. Inside a collision event it is still the
    /// velocity the body arrived with.
    Vec3 Velocity() const { return velocity_; }
    float Speed() const { return glm::length(velocity_); }
    /// In radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    /// Turns it to the rotation at the next physics step rather than at once, so that the step sees the turn: a
    /// kinematic body pushes aside what it sweeps through, and its spin is measured from the turn.
    void MoveRotation(Quat rotation);
    /// Brings it to rest. Call this after making it jump to a place, so that the jump does not count as speed.
    void Stop();

    /// Acts through the next physics step.
    void AddForce(Vec3 newtons);
    void AddImpulse(Vec3 impulse) { AddVelocity(impulse / mass); }
    /// Does nothing to a kinematic body, but a held one keeps the change if it is released in the same frame.
    void AddVelocity(Vec3 change);

    bool IsHeld() const { return held_; }
    /// For whatever carries it: it is kinematic until it is let go.
    void Hold();
    /// It flies on with this share of its measured velocity, unless one was just given to it.
    void LetGo(float throwShare);

private:
    friend class PhysicsRoster;
    friend class BodySimulation;
    friend class Physics;

    struct Sample {
        Moment time;
        Pose pose;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void OnMotionSwitched(bool wasKinematic, float keptShare);
    void MeasureVelocity();

    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 force_;
    std::vector<Sample> trail_;
    bool kinematic_ = false;
    bool held_ = false;
    /// The game has set a velocity that the simulation has not seen yet.
    bool velocityGiven_ = false;
    bool jumped_ = false;
    std::optional<Quat> rotationToMove_;
};

}  // namespace velmora
