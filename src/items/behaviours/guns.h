#pragma once

#include <deque>

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/render/particles.h"
#include "items/api/item_controller.h"

namespace velmora::items {

/// Makes a projectile at the muzzle and sends it along its own up axis.
Object& Fire(const ObjectTemplate& projectile, const Object& muzzle, float impulse);

/// A toy gun. Its bullets lie about until there are too many.
class Blaster final : public Component {
public:
    std::size_t maxBullets = 8;
    ObjectTemplate bulletPrefab;
    /// Its up axis points the way.
    Ref<Object> spawnReference;
    float spawnForce = 1;
    Ref<ParticleSystem> shootParticles;
    Ref<IItemController> itemController;

    void Shoot();
    Observable<Unit> OnShot() const { return onShot_; }

private:
    void OnCreated() override;
    void OnDestroyed() override { KeepBullets(0); }
    void KeepBullets(std::size_t count);

    std::deque<Ref<Object>> spawnedBullets_;
    Subject<> onShot_;
};

/// Each pull of its trigger switches its light on or off.
class Flashlight final : public Component {
public:
    Ref<Object> lightReference;
    Ref<GrabInteractable> grabInteractable;

private:
    void OnCreated() override;
};

/// Spins its bit while the trigger is held, and hurts whether it spins or not.
class Drill final : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<Component> colliderReference;
    /// Spins about its own up axis.
    Ref<Object> wickTransform;
    /// Degrees a frame.
    int wickRotationSpeed = 20;

private:
    void OnCreated() override;
    void Update() override;
    void Switch(bool isOn);

    bool isOn_ = false;
};

}  // namespace velmora::items
