/*
 * Fires one dart at a time and reports where it ends. The dart takes its first contact that
 * doesn't pass through, sticks there and tells the taser whether that was the inspected passenger.
 * The taser starts each shot with the recovery of a miss and swaps it for the longer one on such a
 * hit. It stays activated until the recovery is over, and that blocks further shots.
 */
#include "items/taser/taser.h"

#include "app_services/api/analytics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"
#include "items/api/item_events.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/requests.h"
#include "passengers/api/line.h"
#include "passengers/body/passenger_body.h"

namespace velmora::items {
namespace {

// Counted from the shot, not from the landing: a dart that flies for 0.5 s sticks for 1.5 s.
constexpr auto MissTime = 2s;
constexpr auto ShockTime = 4s;
// This comes on top of the shock, so the taser is ready 4 + 6 = 10 s after the hit.
constexpr auto ReloadTimeAfterShock = 6s;

/// The body that the object is part of, if it is the inspected passenger's.
Ref<passengers::PassengerViewGeneration> InspectedBodyAbove(const Object& struck) {
    if (struck.Layer() != foundation::LayerConstants::Passenger) return nullptr;
    const auto body = struck.GetInParents<passengers::PassengerViewGeneration>();
    const auto inspected = passengers::PassengersLineProvider::PassengerBeingInspectedRepository()->Get();
    const auto passenger = body ? body->PassengerData() : nullptr;
    // Passengers are matched by id. Anyone else in the line, or anyone at all while nobody is
    // inspected, counts as environment.
    return passenger && inspected && passenger->id == inspected->id ? body : nullptr;
}

/// A hat or a beard stands in front of the one who wears it, and the dart goes on to him.
bool IsWornByAPassenger(const Object& struck) {
    // Both conditions are needed: a hat that no passenger wears stops the dart.
    return struck.Layer() == foundation::LayerConstants::WearableItem &&
           struck.GetInParents<passengers::PassengerViewGeneration>();
}

void Stretch(LineRenderer& cable, const Ref<Object>& muzzle) {
    // The cable runs from the muzzle to its own object's position. Until a muzzle is set there is
    // nothing to stretch from.
    if (muzzle) cable.points = {muzzle->Position(), cable.GetObject().Position()};
}

}  // namespace

void TaserProjectile::SetGunMuzzle(Object& muzzle1, Object& muzzle2) {
    gunMuzzle1_ = muzzle1;
    gunMuzzle2_ = muzzle2;
}

void TaserProjectile::OnCreated() {
    // The filter stands before Take(1), so contacts that are passed through don't use up the
    // single strike.
    Contacts::Of(*this)
        .triggerEntered.Where([this](const Contact& contact) { return !PassesThrough(contact); })
        .Take(1)
        .Subscribe(*this, [this](const Contact& contact) { Strike(contact.OtherObject()); });
}

void TaserProjectile::LateUpdate() {
    Stretch(*lineRenderer1, gunMuzzle1_);
    Stretch(*lineRenderer2, gunMuzzle2_);
}

bool TaserProjectile::PassesThrough(const Contact& contact) const {
    // The safe area is one of the volumes that have nothing to stick in.
    const Object& other = contact.OtherObject();
    return contact.other->isTrigger || other.Name() == foundation::PlayerRigName || other.GetInParents<Taser>() ||
           IsWornByAPassenger(other);
}

void TaserProjectile::Strike(Object& struck) {
    Object& dart = GetObject();
    // Collider and body go off before the dart gets its parent, so that physics no longer moves it
    // and it follows what it struck.
    dart.Get<Collider>()->SetEnabled(false);
    dart.Get<RigidBody>()->SetEnabled(false);
    dart.SetParent(struck);

    const auto body = InspectedBodyAbove(struck);
    if (!body) {
        onEnvironment_.OnNext(dart.Position());
        return;
    }
    // The dart jumps to the origin of the struck object, so the hit reported below carries that
    // position and not the point of contact.
    dart.SetLocalPosition({});
    particles->SetActive(true);
    RequestState(PassengerStateNames::Taser);
    onPassenger_.OnNext({dart.Position(), body->GetObject()});
}

void Taser::Shoot() {
    if (activated_.Value()) return;
    ShowCharge(false);
    dart_ = Fire(projectilePrefab, *spawnReference, spawnForce);
    shootParticles->Play();
    // The outcome isn't known yet, so the shot begins as a miss. A dart that touches nothing is
    // removed by this too.
    Recover(MissTime, 0s).Start(recovery_);

    const auto dart = dart_->Get<TaserProjectile>();
    dart->SetGunMuzzle(*muzzleReference1, *muzzleReference2);
    // Only the point is passed on here, and the miss recovery keeps running.
    dart->OnCollideWithEnvironment().Subscribe(recovery_, [this](Vec3 point) { onHitEnvironment_.OnNext(point); });
    dart->OnCollideWithInspectingPassenger().Subscribe(recovery_, [this](const TaserHit& hit) {
        // Without this the miss recovery would remove the dart and free the taser in the middle of
        // the shock. It also drops both dart subscriptions.
        recovery_.Clear();
        Recover(ShockTime, ReloadTimeAfterShock).Start(recovery_);
        onHitPassenger_.OnNext(hit);
    });
    activated_.Set(true);
}

void Taser::OnCreated() {
    grabInteractable->OnSelectEntered().Subscribe(
        *this, [] { app_services::TagEvent(app_services::EventCategories::Gameplay, "grab_taser"); });
    grabInteractable->OnActivated().Subscribe(*this, [this] { Shoot(); });
    ShowCharge(true);
    if (preRaterView) preRaterView->SetActive(false);
}

void Taser::ShowCharge(bool isCharged) {
    greenLight->SetActive(isCharged);
    redLight->SetActive(!isCharged);
}

Task<> Taser::Recover(Seconds dartTime, Seconds reloadTime) {
    co_await rx::Timer(dartTime);
    RemoveDart();
    // A miss has no reload time and is ready as soon as its dart is gone.
    if (reloadTime > 0s) co_await rx::Timer(reloadTime);
    ShowCharge(true);
    // Cleared before the reload is announced, so a listener already finds the taser ready to
    // shoot.
    activated_.Set(false);
    onReloaded_.OnNext();
}

void Taser::RemoveDart() {
    // The dart is a child of what it struck and may have been destroyed along with it.
    if (dart_) dart_->Destroy();
}

}  // namespace velmora::items
