#pragma once

#include "engine/render/camera.h"

namespace velmora::mobile {

/// A place where the camera rests: its object's pose, and a cone that the player may look around in.
class CameraNodePreview final : public Component {
public:
    static constexpr int NoCameraTransition = -1;
    static constexpr auto TravelTime = 500ms;

    Ref<Camera> camera;
    float fieldOfView = 60;
    float cameraClampAngleInDegrees = 30;
    /// The nodes that take over when the camera leaves the cone on that side.
    int rightCameraTransitionId = NoCameraTransition;
    int leftCameraTransitionId = NoCameraTransition;

    /// Brings the camera here from wherever it is. Completes on arrival, or when cancelled.
    Observable<Unit> StartTraveling();
    /// The camera stays where it has got to.
    void CancelTraveling();
    bool IsTraveling() const { return isTraveling_; }

    /// Holds the camera inside the cone, and returns the node that should take over, if any.
    int ClampCameraMaxRotation();
    /// Holds the camera inside a cone of this many degrees about the node's direction. False when it was inside.
    bool ClampCameraWithin(float degrees);

    /// Puts the camera here at once.
    void SetCamera();
    /// Moves the node to where the camera is.
    void SetPositionFromCamara();

private:
    Subject<> onCancelTraveling_;
    bool isTraveling_ = false;
};

}  // namespace velmora::mobile
