#pragma once

#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "mobile/touch/mobile_input.h"

// How a held item is shown on a touch screen. In the headset edition none of these does anything.
namespace velmora::mobile {

class IMobileInteractor;

class MobileGrabTransformer : public GrabTransformer {
public:
    bool CanProcess() const override;
    void OnGrab(GrabInteractable& grab) final;
    void OnDrop(GrabInteractable& grab) final;

private:
    virtual void Take(GrabInteractable& grab) = 0;
    virtual void Restore(GrabInteractable& grab) = 0;
};

/// Shows every item at the same size on the screen, however large it is.
class FittingTransformer : public MobileGrabTransformer {
public:
    /// The held item's diagonal, as a share of the screen's height.
    float targetHeightPercent = 0.2f;

    void SetCanScale(bool canScale) { canScale_ = canScale; }

protected:
    float FittedFactor(Object& item, const std::function<Bounds()>& worldBounds) const;

    bool canScale_ = true;
};

/// Also puts the item's middle on the hand's attach point.
class XRMobileCenterObjectTransformer final : public FittingTransformer {
public:
    /// Without one, all the item's renderers count.
    Ref<Renderer> renderer;

    void Process(GrabInteractable& grab, Pose& worldPose, Vec3& localScale) override;

private:
    void Take(GrabInteractable& grab) override;
    void Restore(GrabInteractable& grab) override;
    Bounds WorldBounds() const;

    Vec3 originalScale_;
    float factor_ = 1;
    Vec3 localCenter_;
};

/// For an item whose visible size follows a bone.
class XRMobileCenterSkinnedObjectTransformer final : public FittingTransformer {
public:
    Ref<Collider> collider;
    Ref<Object> bone;

    void Process(GrabInteractable& grab, Pose& worldPose, Vec3& localScale) override;

private:
    void Take(GrabInteractable& grab) override;
    void Restore(GrabInteractable& grab) override;

    Vec3 originalBoneScale_;
    Vec3 originalColliderScale_;
    /// The item's own.
    Vec3 originalScale_;
    float factor_ = 1;
};

/// Turns the held item with a drag, and spins it slowly when it is left alone.
class XRMobileGrabRotatorTransformer final : public MobileGrabTransformer {
public:
    /// Degrees a pixel.
    float rotationSpeed = 0.1f;
    /// Degrees a second.
    float autoRotateSpeed = 30;

    void SetCanProcess(bool canProcess) { canProcess_ = canProcess; }
    bool CanProcess() const override { return canProcess_ && MobileGrabTransformer::CanProcess(); }
    void Process(GrabInteractable& grab, Pose& worldPose, Vec3& localScale) override;

private:
    void Take(GrabInteractable& grab) override;
    void Restore(GrabInteractable& grab) override;
    void OnTouch(const TouchInput& touch);
    void Turn(Quat turn);

    Ref<Object> attachPoint_;
    Ref<IMobileInteractor> primaryHand_;
    /// Relative to the camera, which may travel while the item is held.
    Quat rotationAtGrab_;
    Quat currentRotation_;
    Vec2 lastTouchPosition_;
    CompositeDisposable touches_;
    bool touchedThisFrame_ = false;
    bool canProcess_ = true;
};

class XRResizeGrabTransformer final : public MobileGrabTransformer {
public:
    Vec3 resizeFactor{1};

    void Process(GrabInteractable&, Pose&, Vec3& localScale) override { localScale = originalScale_ * resizeFactor; }

private:
    void Take(GrabInteractable& grab) override { originalScale_ = grab.GetObject().LocalScale(); }
    void Restore(GrabInteractable& grab) override { grab.GetObject().SetLocalScale(originalScale_); }

    Vec3 originalScale_;
};

}  // namespace velmora::mobile
