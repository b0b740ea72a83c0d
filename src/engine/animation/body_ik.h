#pragma once

#include "engine/scene/component.h"

namespace velmora {

/// Bends a standing body, over what its animator plays, so that its hips stand at one target, its head looks as another
/// looks and its hands reach for two more. A target that is missing leaves its part as played.
class FullBodyIK final : public Component {
public:
    /// Shoulder, elbow and wrist.
    struct Arm {
        Ref<Object> upperArm;
        Ref<Object> forearm;
        Ref<Object> hand;
        Ref<Object> target;
    };

    /// Carries the rest of the body, which it takes along.
    Ref<Object> pelvis;
    Ref<Object> pelvisTarget;
    Ref<Object> chest;
    Ref<Object> head;
    Ref<Object> headTarget;
    Arm leftArm;
    Arm rightArm;

    /// How far the head turns from the way the body faces, in degrees; beyond it the body stays and the head stops.
    float mostHeadYaw = 75;
    float mostHeadPitch = 55;
    /// The part of a turn of the head that the chest takes with it.
    float chestShare = 0.3f;

private:
    void LateUpdate() override;
    void Look();
    void Reach(const Arm& arm, float side) const;

    /// The chest as it was played, and as it was turned, last frame: a chest that no clip moves is not turned twice.
    Quat chestPlayed_;
    Quat chestTurned_;
};

}  // namespace velmora
