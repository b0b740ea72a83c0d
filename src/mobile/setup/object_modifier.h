#pragma once

#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"

namespace velmora::items {
class Respawnable;
class SingleScalePoofable;
}  // namespace velmora::items

namespace velmora::mobile {

/// Adapts an object that was made for a headset to touch play, when it starts.
class MobileGameObjectModifier final : public Component {
public:
    /// Nothing else happens then.
    bool turnOffOnStart = false;

    bool reposition = false;
    Ref<Object> repositionOnStart;
    /// Without one, the object's own.
    Ref<items::Respawnable> respawnableScript;
    Ref<items::SingleScalePoofable> singleScalePoofable;
    bool overwriteRespawnPosition = false;

    std::vector<Ref<RigidBody>> rigidbodies;
    bool forceKinematic = false;
    bool freezeAllConstraints = false;
    bool freezeRotationConstraints = false;

    std::vector<Ref<Collider>> colliders;
    bool forceCollidersTurnOff = false;
    bool forceReSizeCollider = false;
    Vec3 reSizeColliderVector;

    std::vector<Ref<GrabInteractable>> xrGrabScripts;
    bool forceGrabInteractableTurnOff = false;
    bool forceStaticAttach = false;
    Ref<Object> attachTransform;

    std::vector<Ref<GrabTransformer>> generalGrabTransformerScripts;
    bool forceGeneralGrabTransformerTurnOff = false;

    void ForceRespawn();

private:
    void Start() override;
    void Reposition();
    void OverwriteRespawnPosition();
    void Modify(RigidBody& body) const;
    void Modify(Collider& collider) const;
    void Modify(GrabInteractable& grab) const;
    /// Empty while its respawning is switched off.
    Ref<items::Respawnable> EnabledRespawnable() const;
};

}  // namespace velmora::mobile
