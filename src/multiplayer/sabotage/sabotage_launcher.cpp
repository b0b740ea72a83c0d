/*
 * Gives the holder's gun and its replica the same shot: a sound and a bullet that removes itself
 * after its lifetime. The replica follows its own controller.
 */
#include "multiplayer/sabotage/sabotage_launcher.h"

#include "engine/physics/rigid_body.h"

namespace velmora::multiplayer {
namespace {

constexpr float ShortestAxis = 0.00001f;

}  // namespace

Vec3 SabotageLauncher::LaunchVelocity() const {
    const Vec3 forward = launchPoint->Forward();
    // Normalizing a vector of almost no length would give unusable numbers, so the shot gets no
    // speed instead.
    return glm::length(forward) < ShortestAxis ? Vec3() : glm::normalize(forward) * launchVelocity;
}

void SabotageLauncher::Fire() const {
    foundation::Play(shotAudio);
    LaunchBullet(bulletPrefab, *launchPoint, LaunchVelocity(), bulletLifetime);
}

void SabotageLauncher::PlayDepleted() const { foundation::Play(depletedAudio); }

void SabotageGunReplica::Start() {
    // The exchange returns the old flag: false on the first pull, which fires, and true on each
    // later one.
    itemController->Activated().WhereTrue().AsUnit().Subscribe(
        *this, [this] { std::exchange(depleted_, true) ? PlayDepleted() : Fire(); });
}

void LaunchBullet(const ObjectTemplate& bullet, const Object& muzzle, Vec3 velocity, Seconds lifetime) {
    Ref shot = bullet.Instantiate(muzzle.GetPose());
    if (const auto body = shot->Get<RigidBody>()) body->SetVelocity(velocity);
    rx::Timer(lifetime).Subscribe(*shot, [shot] {
        if (shot) shot->Destroy();
    });
}

}  // namespace velmora::multiplayer
