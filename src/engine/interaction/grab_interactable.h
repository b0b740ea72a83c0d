#pragma once

#include "engine/interaction/interactable.h"
#include "engine/physics/rigid_body.h"

namespace velmora {

class GrabInteractable;

/// Has a say in how the grab interactable on its object is held. Several run in the order they were added.
class GrabTransformer : public Component {
public:
    virtual void OnGrab(GrabInteractable&) {}
    virtual bool CanProcess() const { return true; }
    /// Once a frame while it is held, just before it is drawn. The pose comes in as the hand would carry it.
    virtual void Process(GrabInteractable&, Pose& /*worldPose*/, Vec3& /*localScale*/) {}
    virtual void OnDrop(GrabInteractable&) {}
};

/// Something a hand can carry. Its rigid body, if it has one, is kinematic on the way and flies on when let go.
class GrabInteractable final : public Interactable {
public:
    /// The point on it that meets the hand's attach point. Without one, its own origin.
    Ref<Object> attachPoint;
    /// It keeps the pose it has towards the hand when taken, instead of snapping to the attach point.
    bool dynamicAttach = false;
    bool followsPosition = true;
    bool followsRotation = true;
    /// Otherwise it moves to the top of its scene when it is first taken, and stays there.
    bool keepsParent = false;
    /// The share of the hand's speed that it leaves with.
    float throwStrength = 1;

    Ref<RigidBody> Body() const { return GetObject().Get<RigidBody>(); }

private:
    void OnTaken() override;
    void OnLetGo() override;
    void LateUpdate() override;

    std::vector<Ref<GrabTransformer>> transformers_;
    /// Its pose as seen from the hand's attach point.
    Pose inHand_;
    bool isJustTaken_ = false;
};

}  // namespace velmora
