/*
 * Sizes, centres and turns a held item for a touch screen. On mobile, a grab leads to Take, which
 * records the item's or the attach point's state, and a drop leads to Restore, which puts it back.
 * Process works in between from what Take recorded, so it needs a Take before it. The fitting
 * transformers share one measurement, FittedFactor, and differ in whose bounds they pass to it.
 */
#include "mobile/hands/grab_transformers.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/settings/environment.h"
#include "mobile/hands/primary_interactor.h"

namespace velmora::mobile {
namespace {

/// How far from the lens a held item is measured, and shown.
constexpr float ViewingDistance = 0.1f;

}  // namespace

bool MobileGrabTransformer::CanProcess() const { return foundation::CurrentPlatform::IsMobile(); }

void MobileGrabTransformer::OnGrab(GrabInteractable& grab) {
    // The qualified call passes over the overrides, so a rotator that is switched off still
    // records its state at the grab and restores it at the drop.
    if (MobileGrabTransformer::CanProcess()) Take(grab);
}

void MobileGrabTransformer::OnDrop(GrabInteractable& grab) {
    if (MobileGrabTransformer::CanProcess()) Restore(grab);
}

float FittingTransformer::FittedFactor(Object& item, const std::function<Bounds()>& worldBounds) const {
    const Pose pose = item.GetPose();
    // World bounds grow as an item turns: a flat 1 by 1 square turned by 45 degrees fills a box of
    // 1.41 by 1.41. Measured unrotated, the size does not depend on how the item lay when it was
    // taken.
    item.SetRotation({});
    const float diagonal = glm::length(worldBounds().Size());
    item.SetPose(pose);

    const auto camera = Camera::Main();
    const Object& lens = camera->GetObject();
    const Vec3 place = lens.Position() + lens.Forward() * ViewingDistance;
    const float pixels =
        camera->WorldToScreenPoint(place + lens.Right() * diagonal).x - camera->WorldToScreenPoint(place).x;
    // On a screen 1000 pixels high, a share of 0.2 asks for 200 pixels, so a diagonal that covers
    // 400 gives 0.5. An item without extent covers none and keeps its scale.
    return pixels > 0 ? targetHeightPercent * Screen::Height() / pixels : 1;
}

void XRMobileCenterObjectTransformer::Process(GrabInteractable& grab, Pose& worldPose, Vec3& localScale) {
    localScale = originalScale_ * (canScale_ ? factor_ : 1);
    // The offset uses the scale just set, as the centre moves with it. Unrotated, with an original
    // scale of 1, a centre 0.2 above the origin and a factor of 0.5 put the origin 0.1 below the
    // attach point.
    worldPose.position = grab.Holder()->AttachPoint().Position() - worldPose.rotation * (localCenter_ * localScale);
}

void XRMobileCenterObjectTransformer::Take(GrabInteractable& grab) {
    Object& item = grab.GetObject();
    originalScale_ = item.LocalScale();
    localCenter_ = item.ToLocal(WorldBounds().Center());
    factor_ = FittedFactor(item, [this] { return WorldBounds(); });
}

void XRMobileCenterObjectTransformer::Restore(GrabInteractable& grab) {
    // SetCanScale(false) lasts until the drop; the next hold is fitted again.
    canScale_ = true;
    grab.GetObject().SetLocalScale(originalScale_);
}

Bounds XRMobileCenterObjectTransformer::WorldBounds() const {
    if (renderer) return renderer->WorldBounds();
    std::optional<Bounds> bounds;
    for (const auto& part : GetObject().GetAllInChildren<Renderer>()) {
        if (part->IsEnabled()) bounds = bounds ? bounds->Including(part->WorldBounds()) : part->WorldBounds();
    }
    return bounds.value_or(Bounds{GetObject().Position(), GetObject().Position()});
}

void XRMobileCenterSkinnedObjectTransformer::Process(GrabInteractable&, Pose&, Vec3& localScale) {
    const float factor = canScale_ ? factor_ : 1;
    bone->SetLocalScale(originalBoneScale_ * factor);
    localScale = originalScale_ * factor;
}

void XRMobileCenterSkinnedObjectTransformer::Take(GrabInteractable& grab) {
    // Switched on at each grab and off at each drop, so a SetCanScale made before the grab is
    // lost.
    canScale_ = true;
    originalBoneScale_ = bone->LocalScale();
    originalColliderScale_ = collider->GetObject().LocalScale();
    // The collider may sit on a part of the item with a scale of its own: only its bounds measure the fit.
    originalScale_ = grab.GetObject().LocalScale();
    factor_ = FittedFactor(grab.GetObject(), [this] { return collider->WorldBounds(); });
}

void XRMobileCenterSkinnedObjectTransformer::Restore(GrabInteractable& grab) {
    canScale_ = false;
    bone->SetLocalScale(originalBoneScale_);
    collider->GetObject().SetLocalScale(originalColliderScale_);
    grab.GetObject().SetLocalScale(originalScale_);
}

void XRMobileGrabRotatorTransformer::Process(GrabInteractable&, Pose&, Vec3&) {
    // Reading the flag also clears it, so the spin resumes on the first frame without a touch.
    if (std::exchange(touchedThisFrame_, false)) return;
    const Object& lens = Camera::Main()->GetObject();
    Turn(AngleAxis(autoRotateSpeed * Time::DeltaSeconds(), Normalized(lens.Up() + lens.Right())));
}

void XRMobileGrabRotatorTransformer::Take(GrabInteractable& grab) {
    primaryHand_ = Scenes::FindComponent<MobilePrimaryInteractor>();
    attachPoint_ = grab.Holder()->AttachPoint();
    rotationAtGrab_ = attachPoint_->LocalRotation();
    currentRotation_ = attachPoint_->Rotation();
    if (const auto input = Scenes::FindComponent<MobileInput>()) {
        lastTouchPosition_ = input->StartPosition();
        input->OnBegan().Merge(input->OnMoved()).Subscribe(touches_, [this](const TouchInput& touch) {
            OnTouch(touch);
        });
    }
}

void XRMobileGrabRotatorTransformer::Restore(GrabInteractable&) {
    touches_.Clear();
    // The attach point is the hand's and outlasts this item, so it must not keep the turn.
    if (attachPoint_) attachPoint_->SetLocalRotation(rotationAtGrab_);
}

void XRMobileGrabRotatorTransformer::OnTouch(const TouchInput& touch) {
    if (!canProcess_ || (primaryHand_ && !primaryHand_->HandIsEmpty())) return;
    touchedThisFrame_ = true;
    // The position is stored before the state is checked, so the first move counts from where the
    // finger landed.
    const Vec2 drag = (touch.position - std::exchange(lastTouchPosition_, touch.position)) * rotationSpeed;
    if (touch.state != InputState::Moved) return;
    const Object& lens = Camera::Main()->GetObject();
    // At 0.1 degrees a pixel, 50 pixels to the right turn the item by -5 degrees about the lens's
    // up axis, whichever way the item faces.
    Turn(AngleAxis(-drag.x, lens.Up()) * AngleAxis(drag.y, lens.Right()));
}

void XRMobileGrabRotatorTransformer::Turn(Quat turn) {
    // Multiplied from the left, the turn is about world axes. Normalising keeps rounding errors
    // from piling up over many frames.
    currentRotation_ = glm::normalize(turn * currentRotation_);
    attachPoint_->SetRotation(currentRotation_);
}

}  // namespace velmora::mobile
