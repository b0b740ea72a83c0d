/*
 * Turns contacts on a passenger's muscles into falls, lost limbs and sounds. MuscleHitDetector
 * weighs each contact, tells the receivers on the same muscle, then asks the body to fall.
 * MuscleDisconnector is such a receiver and also listens for grabs: either way it severs the limb
 * and schedules its return. PlaySoundOnHitPassenger works apart from both, on the striking object.
 */
#include "passengers/body/ragdoll_hits.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"
#include "passengers/api/voice.h"
#include "passengers/behaviour/passenger_constants.h"
#include "passengers/body/passenger_body.h"

namespace velmora::passengers {
namespace {

using foundation::LayerConstants;

/// The punching glove may already have stopped when its contact is reported.
constexpr float GloveRelativeSpeed = 10;

constexpr int FramesBeforeSevering = 5;
constexpr auto ParentPollInterval = 1s;

constexpr float MediumHitSpeed = 2;
constexpr float HardHitSpeed = 4;
constexpr Seconds SoftHitCooldown = 300ms;
constexpr Seconds HitCooldown = 1s;

void Say(std::string moment) { PassengerVoiceProvider::OnGenericAudioRequest().OnNext({std::move(moment)}); }

}  // namespace

MuscleHitDetector::MuscleHitDetector(PassengerViewGeneration& body) : body_(body) {}

void MuscleHitDetector::OnCreated() {
    Contacts::Of(*this).collisionBegan.Subscribe(*this, [this](const Contact& collision) { OnCollision(collision); });
}

void MuscleHitDetector::OnCollision(const Contact& collision) {
    const auto hitter = collision.OtherBody();
    if (!isDetecting_ || !hitter || !IsHit(collision, *hitter)) return;

    // Receivers are told whether or not he can fall, so a limb can still be struck off when he is
    // already down.
    for (const auto& receiver : GetObject().GetAll<IMuscleHitReceiver>()) receiver->OnMuscleHitReceived(collision);
    // TryFall runs first in any case. If he does not fall, he complains only about a hitter that
    // is not kinematic.
    if (body_->TryFall() || !hitter->IsKinematic()) Complain();
}

bool MuscleHitDetector::IsHit(const Contact& collision, const RigidBody& hitter) const {
    // A filter on the hitter replaces all the rules below, the glove's included. Without one, at
    // the body's default limits, 0.5 kg at 2 m/s counts, but 0.4 kg at 5 m/s does not. The glove's
    // mass is ignored.
    if (const auto filter = hitter.GetObject().Get<CollisionFilter>()) {
        return hitter.mass >= filter->minMass && hitter.Speed() >= filter->minLinearVelocityMagnitude;
    }
    const bool isFast = hitter.Speed() >= body_->hitVelocityThreshold;
    if (hitter.GetObject().HasTag(foundation::tags::TuskarooGauntlet)) {
        return isFast || glm::length(collision.relativeVelocity) >= GloveRelativeSpeed;
    }
    return isFast && hitter.mass >= body_->hitMassThreshold;
}

void MuscleHitDetector::ApplyExplosionForce(Vec3 force) {
    // The impulse is given only if this blast makes him fall; one already down is not pushed.
    if (!body_ || !body_->TryFall()) return;
    GetObject().Get<RigidBody>()->AddImpulse(force);
    Complain();
}

void MuscleHitDetector::Complain() {
    Say("hit");
    body_->animator->SetTrigger(expressions::Angry);
}

void MuscleDisconnector::Start() {
    parent_ = GetObject().Parent();
    muscleIndex_ = puppet->IndexOf(GetObject());
    grab_ = GetObject().Get<GrabInteractable>();
    grab_->OnFirstSelectEntered().Subscribe(*this, [this] { OnFirstGrab(); });
}

void MuscleDisconnector::OnFirstGrab() {
    // Made before Disconnect runs, so that the anchor copies the pose of a limb that is still in
    // place.
    if (!anchor_) CreateAnchor();
    Disconnect({}).Start(*this);
    ReconnectAfter(grab_->OnSelectExited().Take(1).AsUnit());
}

void MuscleDisconnector::OnMuscleHitReceived(const Contact& collision) {
    Disconnect(collision.impulse).Start(*this);
    ReconnectAfter(rx::Return());
}

void MuscleDisconnector::CreateAnchor() {
    // On the passengers' own layer it would never meet the limb.
    anchor_ = parent_->AddChild("Anchor_" + GetObject().Name()).SetLayer(LayerConstants::Default);
    OwnMuscle().collider->CopyShapeTo(anchor_->SetPose(GetObject().GetPose())).AsTrigger();
    // Listens to staying rather than entering: a limb held inside the anchor is already touching
    // it when it is let go.
    Contacts::Of(*anchor_).triggerStayed.Subscribe(*anchor_, [self = Ref(*this)](const Contact& contact) {
        if (self && contact.other == self->OwnMuscle().collider && !self->grab_->IsSelected()) self->Reconnect();
    });
}

void MuscleDisconnector::DestroyAnchor() {
    if (const auto anchor = std::exchange(anchor_, nullptr)) anchor->Destroy();
}

Task<> MuscleDisconnector::Disconnect(Vec3 impulse) {
    disconnectSound->Reproduce();
    Say("sever");
    co_await rx::NextFrame(FramesBeforeSevering);
    co_await rx::EndOfFrame();
    puppet->Disconnect(muscleIndex_);
    // The push follows the severing, so it acts on the loose limb.
    OwnMuscle().body->AddImpulse(impulse);
}

void MuscleDisconnector::ReconnectAfter(const Observable<Unit>& cue) {
    // Drops the wait in progress, so a new blow restarts the delay. At the default 4 seconds,
    // blows at 0 and 3 bring the limb back at 7.
    reconnection_.Clear();
    ReconnectLater(cue).Start(reconnection_);
}

Task<> MuscleDisconnector::ReconnectLater(Observable<Unit> cue) {
    co_await cue;
    // The delay runs from the cue, which is the release for a grab and immediate for a blow. After
    // it, a limb whose parent muscle is still off checks again every second: a parent back 2.5
    // seconds later is noticed at 3.
    co_await rx::Timer(reattachInSeconds);
    while (!puppet->IsConnected(OwnMuscle().parent)) co_await rx::Timer(ParentPollInterval);
    Reconnect();
}

void MuscleDisconnector::Reconnect() {
    OwnMuscle().body->Stop();
    puppet->Reconnect(muscleIndex_);
    DestroyAnchor();
}

void PlaySoundOnHitPassenger::OnCreated() {
    Contacts::Of(*this).collisionBegan.Subscribe(*this, [this](const Contact& collision) { OnCollision(collision); });
}

void PlaySoundOnHitPassenger::OnCollision(const Contact& collision) {
    if (Time::Now() < cooldownEnd_ || collision.OtherObject().Layer() != LayerConstants::Passenger) return;

    // This is the striker's own speed. Below 2 is soft, from 2 medium and from 4 hard; a soft hit
    // silences the next 300 ms, the others a full second.
    const float speed = rigidbody->Speed();
    const bool isSoft = speed < MediumHitSpeed;
    (isSoft ? softAudioResource : speed < HardHitSpeed ? medAudioResource : hardAudioResource)->ReproduceOneShot();
    if (!isSoft && hitEffectPrefab) hitEffectPrefab->Instantiate(Pose{collision.point});
    cooldownEnd_ = Time::Now() + (isSoft ? SoftHitCooldown : HitCooldown);
}

}  // namespace velmora::passengers
