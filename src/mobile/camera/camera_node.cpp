/*
 * Glides a camera to a node's pose and field of view, or holds its direction inside a cone about
 * the node.
 */
#include "mobile/camera/camera_node.h"

#include "foundation/tween/rx_tween.h"

namespace velmora::mobile {

Observable<Unit> CameraNodePreview::StartTraveling() {
    if (!camera) return rx::Return();
    // Raised at the call, before anyone subscribes, so a caller must subscribe for the flag to
    // fall on arrival.
    isTraveling_ = true;
    return foundation::RxTween::Progress(TravelTime)
        .Do([this, start = camera->GetObject().GetPose(), startFieldOfView = camera->fieldOfView](float progress) {
            const float eased = glm::smoothstep(0.0f, 1.0f, progress);
            // Read anew at each step, so a node that moves during the glide is still met; the
            // start stays fixed.
            const Pose target = GetObject().GetPose();
            camera->GetObject().SetPose(
                {Lerp(start.position, target.position, eased), Slerp(start.rotation, target.rotation, eased)});
            camera->fieldOfView = Lerp(startFieldOfView, fieldOfView, eased);
        })
        .DoOnCompleted([this] { isTraveling_ = false; })
        .AsUnit()
        .TakeUntil(onCancelTraveling_);
}

void CameraNodePreview::CancelTraveling() {
    onCancelTraveling_.OnNext();
    // TakeUntil ends the glide downstream of DoOnCompleted, which then does not run, so the flag
    // falls here.
    isTraveling_ = false;
}

bool CameraNodePreview::ClampCameraWithin(float degrees) {
    if (!camera) return false;
    const Object& node = GetObject();
    Object& lens = camera->GetObject();
    if (Angle(node.Forward(), lens.Forward()) <= degrees) return false;

    // With 30 degrees allowed and the lens 50 off, the turn stops at 30 on the same arc.
    const Quat toEdge = RotateTowards(Quat(), FromToRotation(node.Forward(), lens.Forward()), degrees);
    lens.SetRotation(LookRotation(toEdge * node.Forward()));
    return true;
}

int CameraNodePreview::ClampCameraMaxRotation() {
    if (!ClampCameraWithin(cameraClampAngleInDegrees)) return NoCameraTransition;
    const Object& node = GetObject();
    const Object& lens = camera->GetObject();
    // For an unscaled node with the lens at its position, 30 degrees to the right gives sin 30 =
    // 0.5. Straight up or down gives about 0, and no neighbour takes over.
    const float side = node.ToLocal(lens.Position() + lens.Forward()).x;
    constexpr float Rounding = 1e-4f;
    return side > Rounding ? rightCameraTransitionId : side < -Rounding ? leftCameraTransitionId : NoCameraTransition;
}

void CameraNodePreview::SetCamera() {
    camera->GetObject().SetPose(GetObject().GetPose());
    camera->fieldOfView = fieldOfView;
}

void CameraNodePreview::SetPositionFromCamara() {
    GetObject().SetPose(camera->GetObject().GetPose());
    fieldOfView = camera->fieldOfView;
}

}  // namespace velmora::mobile
