/*
 * Runs the sprays from trigger to effect. A press switches the particles' emission and isSpraying_
 * together; while that is set, Update tries a hit whenever the cooldown has run out. The usual
 * TryHit casts a ray from the nozzle and leaves the effect to OnHit, while the flamethrower
 * replaces TryHit to ignite objects too. SprayItemController passes holding and spraying on as
 * controller state.
 */
#include "items/behaviours/sprays.h"

#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "items/api/item_events.h"
#include "items/behaviours/requests.h"

namespace velmora::items {

using foundation::LayerConstants;

void BaseSpray::Update() {
    currentHitDelay_ -= Time::Delta();
    // Only a successful try restarts the cooldown, so a spray that misses tries again in the next
    // frame.
    if (currentHitDelay_ <= 0s && isSpraying_.Value() && TryHit()) currentHitDelay_ = hitDelay;
}

Ray BaseSpray::NozzleRay() const {
    const Object& nozzle = particlesMarker->particles.at(0)->GetObject();
    return {nozzle.Position(), nozzle.Forward()};
}

bool BaseSpray::TryHit() {
    if (contactDistance == 0 || !Physics::Raycast(NozzleRay(), contactDistance, MaskOf(LayerConstants::Passenger))) {
        return false;
    }
    OnHit();
    return true;
}

void BaseSpray::OnCreated() {
    grabInteractable->OnActivated().Subscribe(*this, [this] { OnPress(); });
    // Letting go of the tool counts as releasing its trigger.
    grabInteractable->OnDeactivated().Merge(grabInteractable->OnSelectExited()).Subscribe(*this, [this] { Release(); });
    for (const auto& system : particlesMarker->particles) {
        system->clock = Clock::Real;
        system->emissionEnabled = false;
        system->Stop();
        system->Clear();
    }
}

void BaseSpray::SetSpraying(bool isSpraying) {
    particlesMarker->SetEmitting(isSpraying);
    isSpraying_.Set(isSpraying);
}

void GasTorch::OnHit() { RequestState(PassengerStateNames::Pain); }

void WaterPistol::OnHit() { RequestVoice("thats_cold", false); }

void PepperSpray::OnHit() { RequestState(PassengerStateNames::Pepper); }

void WoodooSpray::OnHit() { RequestState(PassengerStateNames::Woodoo); }

void SprayPaint::Update() {
    BaseSpray::Update();
    rattle.Listen();
}

bool Flamethrower::TryHit() {
    // The flame licks round what he wears: glasses or a hat would otherwise keep him from burning.
    const auto hit = Physics::Raycast(NozzleRay(), contactDistance, AllLayers & ~MaskOf(LayerConstants::WearableItem),
                                      Triggers::Ignore);
    if (const auto body = hit ? hit->collider->Body() : nullptr) {
        if (body->GetObject().Layer() == LayerConstants::Passenger) RequestState(PassengerStateNames::Burnt);
        if (const auto flammable = body->GetObject().Get<Flammable>()) flammable->Ignite();
    }
    // True even on a miss, so the flame is tested once per hitDelay and not every frame.
    return true;
}

void Flammable::Ignite() {
    flames->SetActive(true);
    // Drops the earlier timer: with 4 s of burning, a second ignition after 3 s puts the flames
    // out at 7 s, not at 4.
    burning_.Clear();
    rx::Timer(secondsToIgnite).Subscribe(burning_, [this] { flames->SetActive(false); });
}

void SprayItemController::OnEnabled() {
    grabInteractable->OnSelectEntered().Subscribe(listening_, [this] { selected_.Set(true); });
    grabInteractable->OnLastSelectExited().Subscribe(listening_, [this] { selected_.Set(false); });
    spray->IsSpraying().Subscribe(listening_, [this](bool isSpraying) { activated_.Set(isSpraying); });
}

}  // namespace velmora::items
