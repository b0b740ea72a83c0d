/*
 * Runs three hand tools: a blaster that fires at each activation, a flashlight that each press
 * toggles, and a drill that turns while its trigger is held. Fired bullets wait in a queue, oldest
 * first, and KeepBullets takes the surplus from its front.
 */
#include "items/behaviours/guns.h"

#include "engine/physics/rigid_body.h"
#include "items/behaviours/requests.h"

namespace velmora::items {

Object& Fire(const ObjectTemplate& projectile, const Object& muzzle, float impulse) {
    Object& fired = projectile.Instantiate(muzzle.GetPose());
    fired.Get<RigidBody>()->AddImpulse(fired.Up() * impulse);
    return fired;
}

void Blaster::Shoot() {
    spawnedBullets_.emplace_back(Fire(bulletPrefab, *spawnReference, spawnForce));
    shootParticles->Play();
    RequestVoice("thats_funny", true);
    KeepBullets(maxBullets);
    onShot_.OnNext();
}

void Blaster::OnCreated() {
    itemController->Activated().WhereTrue().Subscribe(*this, [this] { Shoot(); });
}

void Blaster::KeepBullets(std::size_t count) {
    for (; spawnedBullets_.size() > count; spawnedBullets_.pop_front()) {
        // A bullet may have gone by other means, so its reference is checked first; its entry is
        // dropped either way. With maxBullets at 8, the ninth shot removes the first bullet.
        if (const auto& oldest = spawnedBullets_.front()) oldest->Destroy();
    }
}

void Flashlight::OnCreated() {
    grabInteractable->OnActivated().Subscribe(*this,
                                              [this] { lightReference->SetActive(!lightReference->IsActiveSelf()); });
}

void Drill::OnCreated() {
    grabInteractable->OnActivated().Subscribe(*this, [this] { Switch(true); });
    grabInteractable->OnDeactivated().Subscribe(*this, [this] { Switch(false); });
    HurtOnCollision(*this);
}

void Drill::Update() {
    if (isOn_) wickTransform->Rotate({0, -wickRotationSpeed, 0});
}

void Drill::Switch(bool isOn) {
    colliderReference->SetEnabled(isOn);
    isOn_ = isOn;
}

}  // namespace velmora::items
