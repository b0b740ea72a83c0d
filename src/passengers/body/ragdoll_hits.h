#pragma once

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"
#include "engine/physics/puppet.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::passengers {

class PassengerViewGeneration;

/// What an explosion looks for on the colliders it reaches.
class IForceExplosionHandler {
public:
    virtual ~IForceExplosionHandler() = default;
    virtual void ApplyExplosionForce(Vec3 force) = 0;
};

/// On a muscle: told of each blow that counts.
class IMuscleHitReceiver {
public:
    virtual ~IMuscleHitReceiver() = default;
    virtual void OnMuscleHitReceived(const Contact& collision) = 0;
};

/// On a thing that can strike a passenger: its own measure of a blow, in place of the body's.
class CollisionFilter final : public Component {
public:
    float minMass = 0;
    float minLinearVelocityMagnitude = 0;
};

/// Knocks its passenger down when this muscle is hit hard enough.
class MuscleHitDetector final : public Component, public IForceExplosionHandler {
public:
    explicit MuscleHitDetector(PassengerViewGeneration& body);

    /// Explosions are felt either way.
    void EnableAs(bool value) { isDetecting_ = value; }
    void ApplyExplosionForce(Vec3 force) override;

private:
    void OnCreated() override;
    void OnCollision(const Contact& collision);
    bool IsHit(const Contact& collision, const RigidBody& hitter) const;
    void Complain();

    Ref<PassengerViewGeneration> body_;
    bool isDetecting_ = false;
};

/// On the muscle of a limb that comes off when it is pulled or struck, and grows back.
class MuscleDisconnector final : public Component, public IMuscleHitReceiver {
public:
    Ref<Puppet> puppet;
    Seconds reattachInSeconds = 4s;
    Ref<foundation::LocalizedAudioResource> disconnectSound;

    void OnMuscleHitReceived(const Contact& collision) override;

private:
    void Start() override;
    void OnDestroyed() override { DestroyAnchor(); }

    void OnFirstGrab();
    void CreateAnchor();
    void DestroyAnchor();
    Task<> Disconnect(Vec3 impulse);
    void ReconnectAfter(const Observable<Unit>& cue);
    Task<> ReconnectLater(Observable<Unit> cue);
    void Reconnect();
    const Muscle& OwnMuscle() const { return puppet->Muscles().at(muscleIndex_); }

    int muscleIndex_ = -1;
    Ref<GrabInteractable> grab_;
    Ref<Object> parent_;
    /// Where the limb was: let go there, it is back at once.
    Ref<Object> anchor_;
    CompositeDisposable reconnection_;
};

/// On a thing that can strike a passenger: the faster, the louder.
class PlaySoundOnHitPassenger final : public Component {
public:
    /// Left at the point of a blow that is not soft.
    std::optional<ObjectTemplate> hitEffectPrefab;
    Ref<RigidBody> rigidbody;
    Ref<foundation::LocalizedAudioResource> softAudioResource;
    Ref<foundation::LocalizedAudioResource> medAudioResource;
    Ref<foundation::LocalizedAudioResource> hardAudioResource;

private:
    void OnCreated() override;
    void OnCollision(const Contact& collision);

    Moment cooldownEnd_{};
};

}  // namespace velmora::passengers
