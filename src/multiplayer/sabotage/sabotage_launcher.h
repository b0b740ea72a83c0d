#pragma once

#include "engine/assets/assets.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/item_controller.h"

// How a sabotage gun's shot leaves it, for its holder and for the other players.
namespace velmora::multiplayer {

/// How a sabotage gun fires, the same for its holder and for the other players' copy of it.
struct SabotageLauncher {
    ObjectTemplate bulletPrefab;
    /// Its +Z is the way it shoots.
    Ref<Object> launchPoint;
    /// Metres per second.
    float launchVelocity = 10;
    Seconds bulletLifetime = 2s;
    Ref<foundation::ILocalizedAudio> shotAudio;
    Ref<foundation::ILocalizedAudio> depletedAudio;

    Vec3 LaunchVelocity() const;
    void Fire() const;
    void PlayDepleted() const;
};

/// The gun as the other players see it: it fires when its holder does.
class SabotageGunReplica final : public Component, public SabotageLauncher {
public:
    /// The copy's networked controller.
    Ref<items::IItemController> itemController;

private:
    void Start() override;

    bool depleted_ = false;
};

/// Fires a visual projectile from the muzzle; only the request decides where a sabotage lands.
void LaunchBullet(const ObjectTemplate& bullet, const Object& muzzle, Vec3 velocity, Seconds lifetime);

}  // namespace velmora::multiplayer
