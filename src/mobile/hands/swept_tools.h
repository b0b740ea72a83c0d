#pragma once

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace velmora::mobile {

/// Marks the point in front of which items are swung over the passenger.
class PassengerScannerPoint final : public Component {};

/// What the wand and a swung item share: the finger moves it across the passenger at a fixed depth, and its solid
/// colliders pass through him unless it is swung fast.
class SweptTool : public Component {
public:
    std::optional<ObjectTemplate> trailPrefab;
    /// In metres a second.
    float collisionVelocityThreshold = 5;

protected:
    void Adopt(GrabInteractable& tool, Ref<Object> controller, Ref<Camera> camera);
    /// `z` is in the world.
    void MoveTo(Vec2 screenPosition, float z);

    Ref<GrabInteractable> tool_;

private:
    void FixedUpdate() override;

    Ref<Object> controller_;
    Ref<Camera> camera_;
    Ref<RigidBody> body_;
    /// The solid ones, with the layers each excludes of its own accord.
    std::vector<std::pair<Ref<Collider>, LayerMask>> colliders_;
    bool isSweeping_ = false;
};

/// Carries the scanner wand for the primary hand.
class MobileScannerBehaviour final : public SweptTool {
public:
    Ref<Camera> playerCamera;
    /// Gives the wand its working depth and rotation.
    Ref<Object> scannerInitialPosition;
    Ref<Object> controller;

    /// The hand has just taken the wand. Each seat has its own, so it is not known before.
    void Take(GrabInteractable& wand);
    void Move(Vec2 screenPosition);
    /// A moment later, once the hand has let go.
    void ReturnToRest();

private:
    Pose restingPose_;
    CompositeDisposable return_;
};

/// On an item that can be swung at the passenger.
class InteractOverPassengerBehaviour final : public SweptTool {
public:
    /// Along z, from the passenger's middle.
    float offsetFromPassenger = 0;
    /// The item is turned so that this stands unturned in the world.
    Ref<Object> forwardOrientation;

    void Init(Object& controller, Camera& camera);
    void StartMoving();
    void Move(Vec2 screenPosition);

private:
    Ref<PassengerScannerPoint> passengerPoint_;
};

}  // namespace velmora::mobile
