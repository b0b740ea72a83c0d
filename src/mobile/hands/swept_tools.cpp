#include "mobile/hands/swept_tools.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"

namespace velmora::mobile {
namespace {

constexpr auto ReturnDelay = 100ms;
/// Keeps a finger at the edge of a wide screen from sending the tool off to the horizon.
constexpr float LeastApproach = 0.3f;
/// Beside the passenger, as shares of the screen.
constexpr Vec2 SwingStart{0.3f, 0.5f};

}  // namespace

void SweptTool::Adopt(GrabInteractable& tool, Ref<Object> controller, Ref<Camera> camera) {
    tool_ = tool;
    controller_ = std::move(controller);
    camera_ = std::move(camera);
    Object& object = tool.GetObject();
    body_ = object.Get<RigidBody>();
    body_->SetKinematic(true).continuous = true;
    colliders_.clear();
    // A trigger shoves nobody, so it goes on feeling the passenger however slowly it moves.
    for (const auto& collider : object.GetAllInChildren<Collider>(Inactive::Include)) {
        if (!collider->isTrigger) colliders_.emplace_back(collider, collider->excludedLayers);
    }

    Ref<Object> trail;
    if (trailPrefab) trail = trailPrefab->Instantiate(object).SetActive(tool.IsSelected());
    tool.OnSelectEntered().Subscribe(*this, [trail] {
        if (trail) trail->SetActive(true);
    });
    tool.OnSelectExited().Subscribe(*this, [this, trail] {
        if (trail) trail->SetActive(false);
        isSweeping_ = false;
    });
}

void SweptTool::MoveTo(Vec2 screenPosition, float z) {
    // On the upright plane itself: the camera looks a little down, so a fixed distance from it would lean.
    const Ray ray = camera_->ScreenPointToRay(screenPosition);
    const Vec3 point = ray.At((z - ray.origin.z) / std::max(ray.direction.z, LeastApproach));
    controller_->SetPosition(point);
    if (std::exchange(isSweeping_, true)) return;
    // Getting there is no swing.
    tool_->GetObject().SetPosition(point);
    body_->Stop();
}

// At every step rather than at every move: a flick may be over within a single frame.
void SweptTool::FixedUpdate() {
    if (!tool_) return;
    const bool isSlow = tool_->IsSelected() && isSweeping_ && body_->Speed() < collisionVelocityThreshold;
    for (const auto& [collider, excluded] : colliders_) {
        if (collider)
            collider->excludedLayers = excluded | (isSlow ? MaskOf(foundation::LayerConstants::Passenger) : 0);
    }
}

void MobileScannerBehaviour::Take(GrabInteractable& wand) {
    return_.Clear();
    if (tool_ == Ref(wand)) return;
    restingPose_ = wand.GetObject().GetPose();
    wand.followsRotation = false;
    Adopt(wand, controller, playerCamera);
}

void MobileScannerBehaviour::Move(Vec2 screenPosition) {
    if (!tool_) return;
    MoveTo(screenPosition, scannerInitialPosition->Position().z);
    tool_->GetObject().SetRotation(scannerInitialPosition->Rotation());
}

void MobileScannerBehaviour::ReturnToRest() {
    rx::Timer(ReturnDelay).Subscribe(return_, [this] {
        if (!tool_) return;
        tool_->GetObject().SetPose(restingPose_);
        tool_->Body()->Stop();
    });
}

void InteractOverPassengerBehaviour::Init(Object& controller, Camera& camera) {
    Adopt(*GetObject().Get<GrabInteractable>(), controller, camera);
    passengerPoint_ = Scenes::FindComponent<PassengerScannerPoint>();
}

void InteractOverPassengerBehaviour::StartMoving() {
    Object& item = GetObject();
    if (forwardOrientation) item.SetRotation(glm::conjugate(forwardOrientation->Rotation()) * item.Rotation());
    Move(Screen::Size() * SwingStart);
}

void InteractOverPassengerBehaviour::Move(Vec2 screenPosition) {
    MoveTo(screenPosition, passengerPoint_->GetObject().Position().z + offsetFromPassenger);
}

}  // namespace velmora::mobile
