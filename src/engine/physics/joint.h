#pragma once

#include "engine/physics/rigid_body.h"

namespace velmora {

/// Ties the rigid body of its object to another, at its object's origin. With no freedom given, the two are welded.
/// The limits are along and about its object's own axes, counted from where the two stood when they were tied.
class Joint final : public Component {
public:
    struct Range {
        Vec3 min;
        Vec3 max;
    };

    /// The two bodies no longer collide with each other.
    Joint(RigidBody& own, RigidBody& other);

    /// In degrees. About Y, less than 90 either way.
    Range turn;
    Range slide;
    /// Pulls a sliding body back to where it was tied, in newtons a metre.
    float springStiffness = 0;
    float springDamping = 0;

private:
    friend class BodySimulation;

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RigidBody> own_;
    Ref<RigidBody> other_;
    /// Where the joint lies in the other body's space.
    Pose onOther_;
};

}  // namespace velmora
