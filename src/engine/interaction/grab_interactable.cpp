/*
 * Carries an object along with the hand that holds it. OnTaken stores the object's pose relative
 * to a grip, LateUpdate rebuilds the world pose from the hand and lets the transformers alter it,
 * and OnLetGo releases the body and tells the transformers.
 */
#include "engine/interaction/grab_interactable.h"

namespace velmora {

void GrabInteractable::OnTaken() {
    Object& object = GetObject();
    if (!keepsParent) object.SetParent(nullptr);
    if (const auto body = Body()) body->Hold();

    // With dynamicAttach the grip is the hand's own point, so the object stays where it is, and
    // attachPoint is ignored.
    const Pose grip = (dynamicAttach ? Holder()->AttachPoint() : attachPoint ? *attachPoint : object).GetPose();
    const Quat inverse = glm::conjugate(grip.rotation);
    // Without rotation, a grip 0.1 above the origin stores -0.1, which puts the origin 0.1 below
    // the hand.
    inHand_ = {inverse * (object.Position() - grip.position), inverse * object.Rotation()};
    isJustTaken_ = true;

    transformers_ = object.GetAll<GrabTransformer>();
    std::erase_if(transformers_, [](const auto& transformer) { return !transformer->IsEnabled(); });
    for (const auto& transformer : std::vector(transformers_)) transformer->OnGrab(*this);
}

void GrabInteractable::OnLetGo() {
    if (const auto body = Body()) body->LetGo(throwStrength);
    for (const auto& transformer : std::exchange(transformers_, {})) {
        if (transformer) transformer->OnDrop(*this);
    }
}

void GrabInteractable::LateUpdate() {
    if (!IsSelected()) return;
    Object& object = GetObject();
    const Pose hand = Holder()->AttachPoint().GetPose();
    Pose pose = object.GetPose();
    if (followsPosition) pose.position = hand.position + hand.rotation * inHand_.position;
    if (followsRotation) pose.rotation = hand.rotation * inHand_.rotation;

    Vec3 scale = object.LocalScale();
    for (const auto& transformer : transformers_) {
        if (transformer && transformer->IsEnabled() && transformer->CanProcess())
            transformer->Process(*this, pose, scale);
    }
    object.SetPose(pose).SetLocalScale(scale);

    // Snapping into the hand is no swing.
    if (std::exchange(isJustTaken_, false) && Body()) Body()->Stop();
}

}  // namespace velmora
