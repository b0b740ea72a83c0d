/*
 * Blows items up where they are simulated and repeats the explosion on their copies. A contact
 * that is fast enough calls the item's own Explode, which uses BlowUp to spawn the effect, emit
 * the code and hide the visual. ExplodeOnCode looks a reported code up in its list and spawns the
 * matching effect. The push on passengers is a separate trigger component.
 */
#include "items/behaviours/explosives.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "items/api/item_events.h"
#include "items/behaviours/requests.h"
#include "passengers/body/ragdoll_hits.h"

namespace velmora::items {
namespace {

/// Time for the code to reach the other players before the item's copy goes too.
constexpr auto LingerTime = 3s;

}  // namespace

void ExplodingItem::OnCreated() {
    Contacts::Of(*this).collisionBegan.Subscribe(*this, [this](const Contact& contact) {
        if (rigidBody->Speed() >= minSpeed) Explode(contact);
    });
}

void ExplodingItem::BlowUp(Quat effectRotation) {
    explosion.effect.Instantiate(Pose{GetObject().Position(), effectRotation});
    code_.OnNext(explosion.code);
    visual->SetActive(false);
    rx::Timer(LingerTime).Subscribe(*this, [this] { GetObject().SetActive(false); });
}

void ExplodeOnCollision::Explode(const Contact& contact) {
    BlowUp(FromToRotation(axis::Up, contact.normal));
    activated_.Set(true);
    for (const auto& parent : {Ref(GetObject()), visual}) {
        for (const auto& child : parent->Children()) {
            // The visual is itself a child of the item, so it is spared here; its own children go
            // in the second pass.
            if (child != visual) child->Destroy();
        }
    }
}

void ExplodeOnTouch::OnCreated() {
    ExplodingItem::OnCreated();
    if (!grabInteractable) grabInteractable = GetObject().Get<GrabInteractable>();
    grabInteractable->OnSelectEntered().Subscribe(*this, [] { RequestState(PassengerStateNames::Fireworks); });
    grabInteractable->OnSelectExited().Subscribe(
        *this, [] { RequestInteraction(ItemPassengerInteractionRequestEvent::FireworkReleased); });
}

void ExplodeOnCode::OnCreated() {
    itemController->Code().Subscribe(*this, [this](std::uint8_t code) {
        const auto explosion = std::ranges::find(itemExplosions, code, &ExplosionByCode::code);
        // A code that is not in the list is ignored, and so is the 0 that a mirrored controller
        // starts with.
        if (explosion == itemExplosions.end()) return;
        explosion->effect.Instantiate(GetObject().GetPose());
        GetObject().SetActive(false);
    });
}

void ExplodePassengerOnTriggerEnter::OnCreated() {
    Contacts::Of(*this).triggerEntered.Where(TouchesPassenger).Subscribe(*this, [this](const Contact& contact) {
        const auto part = contact.OtherObject().Get<passengers::IForceExplosionHandler>();
        // Not normalized, so the push grows with distance: at power 2, centres 0.5 m apart give a
        // strength of 1.
        const Vec3 away = contact.other->WorldBounds().Center() - contact.own->WorldBounds().Center();
        if (part) part->ApplyExplosionForce(away * power);
    });
}

}  // namespace velmora::items
