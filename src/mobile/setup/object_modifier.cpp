/*
 * Applies the changes chosen by an object's flags once at its start: place, respawn data, physics
 * bodies, colliders and grabbing. Switching the object off overrides all the others. The respawn
 * helpers work only on a respawnable that is enabled, and otherwise do nothing.
 */
#include "mobile/setup/object_modifier.h"

#include "items/api/poofables.h"
#include "items/api/respawnable.h"

namespace velmora::mobile {
namespace {

/// By then whatever else places the object at its start has done so.
constexpr auto SecondRepositionDelay = 1s;

}  // namespace

void MobileGameObjectModifier::ForceRespawn() {
    if (const auto respawnable = EnabledRespawnable()) respawnable->RespawnImmediately();
}

void MobileGameObjectModifier::Start() {
    Log::Info("[MobileGameObjectModifier] Fixture name={}", GetObject().Name());
    if (turnOffOnStart) {
        GetObject().SetActive(false);
        return;
    }
    if (reposition && repositionOnStart) {
        // Repositions at once and again a second later, in case something else moved the object in
        // between.
        rx::Timer(SecondRepositionDelay).StartWith({}).Subscribe(*this, [this] { Reposition(); });
    }
    // Comes after the first repositioning, so the respawn data is taken with the object already in
    // its new place.
    if (overwriteRespawnPosition) OverwriteRespawnPosition();
    for (const auto& body : rigidbodies) Modify(*body);
    for (const auto& collider : colliders) Modify(*collider);
    for (const auto& grab : xrGrabScripts) Modify(*grab);
    for (const auto& transformer : generalGrabTransformerScripts) {
        if (forceGeneralGrabTransformerTurnOff) transformer->SetEnabled(false);
    }
}

void MobileGameObjectModifier::Reposition() {
    GetObject().SetPose(repositionOnStart->GetPose()).SetLocalScale(repositionOnStart->LocalScale());
}

void MobileGameObjectModifier::OverwriteRespawnPosition() {
    if (const auto respawnable = EnabledRespawnable()) respawnable->SetCurrentPositionAndRotationRespawn();
    if (singleScalePoofable && repositionOnStart) singleScalePoofable->SetInitialScale(repositionOnStart->LocalScale());
}

void MobileGameObjectModifier::Modify(RigidBody& body) const {
    if (forceKinematic) body.SetKinematic(true);
    // Flags only add freezes: a body authored as frozen stays so when they are false.
    body.freezePosition |= freezeAllConstraints;
    body.freezeRotation |= freezeAllConstraints || freezeRotationConstraints;
}

void MobileGameObjectModifier::Modify(Collider& collider) const {
    // Switching off wins over resizing, and only box colliders are resized; other shapes keep
    // their size.
    if (forceCollidersTurnOff) {
        collider.SetEnabled(false);
    } else if (auto* box = dynamic_cast<BoxCollider*>(&collider); box && forceReSizeCollider) {
        box->size = reSizeColliderVector;
    }
}

void MobileGameObjectModifier::Modify(GrabInteractable& grab) const {
    if (forceGrabInteractableTurnOff) grab.SetEnabled(false);
    if (forceStaticAttach && attachTransform) {
        grab.attachPoint = attachTransform;
        grab.dynamicAttach = false;
    }
}

Ref<items::Respawnable> MobileGameObjectModifier::EnabledRespawnable() const {
    // An assigned respawnable that is disabled gives null; the object's own is not tried instead.
    const auto respawnable = respawnableScript ? respawnableScript : GetObject().Get<items::Respawnable>();
    return respawnable && respawnable->isRespawnEnable ? respawnable : nullptr;
}

}  // namespace velmora::mobile
