/*
 * Plays a rattle when velocity or spin has reversed since the previous call.
 */
#include "items/behaviours/shake_sound.h"

namespace velmora::items {

int ShakeSound::Listen() {
    const Vec3 linear = rigidBody->Velocity();
    const Vec3 angular = rigidBody->AngularVelocity();
    const bool shaken =
        RattleIfReversed(std::exchange(lastLinearVelocity_, linear), linear, minLinearMagnitude, linearMultiplier);
    const bool twisted =
        RattleIfReversed(std::exchange(lastAngularVelocity_, angular), angular, minAngularMagnitude, angularMultiplier);
    return shaken + twisted;
}

bool ShakeSound::RattleIfReversed(Vec3 previous, Vec3 current, float minMagnitude, float multiplier) const {
    const float before = glm::length(previous);
    const float now = glm::length(current);
    // A negative dot product means a turn of more than 90 degrees. Starting from rest gives 0, so
    // it makes no sound.
    if (glm::dot(Normalized(previous), Normalized(current)) >= 0 || std::max(before, now) < minMagnitude) return false;
    // The mean speed sets the volume: 3 before and 1 now, with multiplier 0.25, give 0.5.
    audioSource->volume = Clamp01((before + now) * multiplier / 2);
    audioSource->Play();
    return true;
}

}  // namespace velmora::items
