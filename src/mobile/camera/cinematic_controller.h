#pragma once

#include <map>

#include "engine/ui/controls.h"
#include "mobile/api/mobile_state.h"
#include "mobile/camera/camera_node.h"
#include "mobile/camera/camera_rotator.h"
#include "mobile/touch/mobile_input.h"

namespace velmora::mobile {

struct CinematicConstants {
    static constexpr auto TimeShowingTakeOff = 26s;
    /// Without a touch for this long, the camera glides back to its node's own pose.
    static constexpr auto IdleTime = 5s;
    /// How far the player may turn from a node while he aims what he holds, far enough to face the next gates.
    static constexpr float AimingClampAngle = 80;
};

/// Moves the player's camera between its nodes. Disable it while something else has the camera.
class CinematicController : public Component {
public:
    Ref<MobileInput> mobileInput;
    /// While it aims, the camera rests where it is turned, inside a wider cone, and glides back after.
    Ref<CameraRotator> cameraRotator;
    /// Button i travels to node i.
    std::vector<Ref<ui::Button>> buttons;
    Ref<Object> buttonsContainer;
    std::vector<Ref<CameraNodePreview>> cameraNodes;
    /// By node: told false when the camera leaves it, and true when the camera has arrived.
    std::map<int, std::function<void(bool)>> updateContextualElementForIndex;

    void StartTraveling(int index);

protected:
    int GetCurrentIndex() const { return currentIndex_.Value(); }
    void ShowCameraButtons() { buttonsContainer->SetActive(true); }
    void HideCameraButtons() { buttonsContainer->SetActive(false); }

private:
    virtual void OnStart() {}

    void OnCreated() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisabled() override { CancelTravels(); }

    void CancelTravels();
    void UpdateContextualElement(bool isShown);
    /// False unless it aims, and then it holds the camera.
    bool Aim(CameraNodePreview& node);

    ReactiveProperty<int> currentIndex_;
    Seconds idleTime_ = CinematicConstants::IdleTime;
    bool startCounting_ = false;
    bool wasAiming_ = false;
};

/// Follows the waves: the passenger while they last, the take-off and the results when they end.
class GameplayCinematicController final : public CinematicController {
private:
    void OnStart() override;
    void ShowTakeOff();
    void ShowPassenger();

    CompositeDisposable takeOff_;
};

}  // namespace velmora::mobile
