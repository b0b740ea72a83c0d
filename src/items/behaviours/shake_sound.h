#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace velmora::items {

/// Rattles whenever a body's motion or spin turns round, the louder the faster.
class ShakeSound {
public:
    float minLinearMagnitude = 0.1f;
    float minAngularMagnitude = 0.1f;
    float linearMultiplier = 1;
    float angularMultiplier = 1;
    Ref<AudioSource> audioSource;
    Ref<RigidBody> rigidBody;

    /// To be called every frame. Returns how often it rattled: at most once for each of the two motions.
    int Listen();

private:
    bool RattleIfReversed(Vec3 previous, Vec3 current, float minMagnitude, float multiplier) const;

    Vec3 lastLinearVelocity_{0};
    Vec3 lastAngularVelocity_{0};
};

}  // namespace velmora::items
