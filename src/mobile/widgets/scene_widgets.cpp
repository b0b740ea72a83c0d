/*
 * Implements scene components that mostly place objects relative to a camera. The billboards
 * recompute a rotation in LateUpdate, with chosen axes frozen. One follower stays put until the
 * camera has turned or moved too far from it, then glides home; the other is first held rigidly
 * before the camera and afterwards trails it smoothly. The remaining components switch objects by
 * platform, set post-processing from the quality level, and answer tagged contacts with sound and
 * haptics.
 */
#include "mobile/widgets/scene_widgets.h"

#include <cmath>

#include "app_services/api/remote_config.h"
#include "backend/api/platform_validator.h"
#include "engine/device/device.h"
#include "engine/physics/contacts.h"
#include "engine/render/screen.h"
#include "foundation/audio/localized_audio.h"
#include "foundation/scene_service/scene_service.h"
#include "foundation/settings/environment.h"
#include "items/grab/grab_components.h"

namespace velmora::mobile {
namespace {

// fmod keeps the sign of its argument, so negative results are moved up a turn: -30 becomes 330,
// and 390 becomes 30.
float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

Vec3 BaseBillboard::GetFreezedRotation(Vec3 current, Vec3 target) const {
    return {Wrapped(freezeXAxis ? current.x : target.x), Wrapped(freezeYAxis ? current.y : target.y),
            Wrapped(freezeZAxis ? current.z : target.z)};
}

void BaseBillboard::Start() {
    // A main camera replaces whatever was assigned; without one the assigned object stays in use.
    if (const auto main = Camera::Main()) camera = main->GetObject();
}

void BaseBillboard::LateUpdate() {
    if (camera) UpdateElementRotation();
}

void BillboardElement::UpdateElementRotation() {
    const Vec3 target = EulerAngles(camera->Rotation());
    GetObject().SetRotation(Euler(GetFreezedRotation(EulerAngles(GetObject().Rotation()), target)));
}

void BillboardPlayerPosition::UpdateElementRotation() {
    // Points from the camera to the object, so the object's forward faces away from the camera.
    // When the two practically coincide there is no direction to normalise, and the target angles
    // are zero.
    Vec3 direction = GetObject().Position() - camera->Position();
    const float length = glm::length(direction);
    direction = length <= 1e-5f ? Vec3(0) : direction / length;
    const Vec3 target = length <= 1e-5f ? Vec3(0) : EulerAngles(LookRotation(direction));
    GetObject().SetRotation(Euler(GetFreezedRotation(EulerAngles(GetObject().Rotation()), target)));
}

void CameraConeFollow::OnCreated() {
    if (camera) cameraTransform_ = camera->GetObject();
}

void CameraConeFollow::OnEnabled() {
    if (!cameraTransform_) {
        if (const auto main = Camera::Main()) cameraTransform_ = main->GetObject();
    }
    // On being enabled it jumps into place rather than gliding in from wherever it was left.
    if (cameraTransform_) RecenterImmediate();
}

void CameraConeFollow::Update() {
    // Leaving takes maxAngle, but the glide goes on until SettledAngle, so it does not stop right
    // at the edge that set it off.
    if (cameraTransform_ && IsOutOfCone(maxAngle)) Recenter();
}

void CameraConeFollow::RecenterImmediate() { GetObject().SetPose({GetNewPosition(), GetNewRotation()}); }

void CameraConeFollow::Recenter() {
    // Update calls this again in each frame that finds the object out of the cone. The waiting
    // glide is replaced, and the new one waits a frame before its first step, so steps do not add
    // up within a frame.
    recenter_.Dispose();
    if (IsPaused()) return RecenterImmediate();
    StepHome();
    if (IsOutOfCone(SettledAngle)) recenter_ = GlideHome().Start(*this);
}

Task<> CameraConeFollow::GlideHome() {
    do {
        co_await rx::NextFrame();
        // The camera it followed is gone with its scene.
        if (!cameraTransform_) co_return;
        StepHome();
    } while (IsOutOfCone(SettledAngle));
}

bool CameraConeFollow::IsOutOfCone(float angle) const {
    const Vec3 facing = GetObject().Forward();
    Vec3 towards = GetObject().Position() - cameraTransform_->Position();
    towards.y = 0;
    // An angle with a vector that has no direction counts as none.
    const auto apart = [](Vec3 a, Vec3 b) { return a == Vec3(0) || b == Vec3(0) ? 0 : Angle(a, b); };
    // Both angles are taken from the object's own forward, so either turning the camera or moving
    // it sideways can break the cone. An object 2 units ahead is about 27 degrees off after a
    // sidestep of 1.
    return apart(facing, FlatForward()) > angle || apart(facing, Normalized(towards)) > angle;
}

// The offset runs along the level heading, so the object stays at the camera's height however far
// the player looks up or down.
Vec3 CameraConeFollow::GetNewPosition() const { return cameraTransform_->Position() + FlatForward() * forwardOffset; }

Quat CameraConeFollow::GetNewRotation() const { return LookRotation(FlatForward()); }

void CameraConeFollow::LerpTransform(Vec3 position, Quat rotation, float t) {
    Object& object = GetObject();
    const Quat from = object.Rotation();
    // Of the two quaternions for the target, the one on this side of the sphere turns it the short way round.
    if (glm::dot(from, rotation) < 0) rotation = -rotation;
    object.SetPose({Lerp(object.Position(), position, t), glm::normalize(glm::lerp(from, rotation, Clamp01(t)))});
}

Vec3 CameraConeFollow::FlatForward() const {
    Vec3 forward = cameraTransform_->Forward();
    forward.y = 0;
    return Normalized(forward);
}

void CameraFollow::Start() {
    if (recenterOnStart) Recenter();
    if (recenterOnLoadScene) {
        foundation::NimbelSceneManagerProvider::GetOnFinishLoadingScene().Subscribe(
            *this, [this](const std::string&) { Recenter(); });
    }
}

void CameraFollow::Recenter() {
    // A recentring starts the rigid phase over from zero and drops a placement already under way.
    // An inactive object gets no new placement.
    elapsedStartTime_ = 0s;
    StopSmoothCameraFollow();
    placement_.Dispose();
    if (GetObject().IsActive()) placement_ = Place().Start(*this);
}

Task<> CameraFollow::Place() {
    co_await rx::WaitUntil([] { return bool(TargetCamera()); });
    // For this long the object is set straight to its target in each frame, and smoothing starts
    // only afterwards. Time runs on even in frames without a camera.
    for (; elapsedStartTime_ < FirstPositionDuration; elapsedStartTime_ += Time::Delta()) {
        if (const auto main = TargetCamera()) GetObject().SetPose({GetTargetPosition(), main->GetObject().Rotation()});
        co_await rx::NextFrame();
    }
    StartSmoothCameraFollow();
}

Vec3 CameraFollow::GetTargetPosition() const {
    const auto main = TargetCamera();
    if (!main) return GetObject().Position();
    const Object& lens = main->GetObject();
    // The offset is along the lens's own forward axis, so unlike a level heading it follows the
    // camera's pitch.
    return lens.Position() + lens.Rotation() * Vec3(0, 0, cameraDistance);
}

void CameraFollow::Update() {
    const auto main = TargetCamera();
    if (!following_ || !main) return;
    Object& object = GetObject();
    // Only the position is smoothed, with the velocity carried from frame to frame; the rotation
    // is copied at once.
    object.SetPose({SmoothDamp(object.Position(), GetTargetPosition(), movementVelocity_, movementSmoothTime.count(),
                               Time::DeltaSeconds()),
                    main->GetObject().Rotation()});
}

void EnableByPlatform::OnCreated() {
    const bool isMobile = foundation::CurrentPlatform::IsMobile();
    // Asked only of a headset, which one it is.
    const bool isQuest2 = !isMobile && backend::PlatformValidationProvider::GetPlatformValidator()->IsQuest2();
    // Exactly one of the three conditions holds. Anything that is neither mobile nor a Quest 2
    // falls to quest3Object.
    if (mobileObject) mobileObject->SetActive(isMobile);
    if (quest2Object) quest2Object->SetActive(!isMobile && isQuest2);
    if (quest3Object) quest3Object->SetActive(!isMobile && !isQuest2);
}

void EnablePostProcessingOnQualityLevel::Start() {
    // Compared once, at the start; a quality level changed later is not picked up here.
    GetObject().Get<Camera>()->postProcessing = Screen::QualityLevel() == qualityLevel;
}

void ColliderSensorSoundHapticPlayer::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) {
        // The subscription lasts from creation, so contacts are filtered here by running state and
        // tag before they reach the reaction set up in OnEnabled.
        if (IsRunning() && contact.OtherObject().HasTag(tag)) onTriggerEnter_.OnNext();
    });
}

void ColliderSensorSoundHapticPlayer::OnEnabled() {
    // Take(1) is applied anew at each enabling, so reproduceOnlyOnce means once for each time the
    // component is enabled, not once in its life.
    const Observable<Unit> contacts = onTriggerEnter_;
    (reproduceOnlyOnce ? contacts.Take(1) : contacts).Subscribe(armed_, [this] {
        if (audioSource) audioSource->Reproduce();
        if (hapticGrabbable) hapticGrabbable->SendCustomDurationHapticImpulse(impulseDuration);
    });
}

}  // namespace velmora::mobile
