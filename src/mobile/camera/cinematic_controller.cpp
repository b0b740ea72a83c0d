/*
 * Decides which node has the camera and what happens while it rests there. A change of node goes
 * through StartTraveling, whether a button, a game event or a turn past the cone asks for it.
 * Between changes, LateUpdate clamps the view, counts down the idle time and starts the glide
 * back. The gameplay controller adds the wave events through OnStart.
 */
#include "mobile/camera/cinematic_controller.h"

#include "items/api/luggage.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {
namespace {

constexpr auto ReturnAfterStamp = 2s;
constexpr auto FirstWaveDelay = 3s;
/// By then the suitcase waits in the tunnel.
constexpr auto AutomaticScanDelay = 2500ms;

}  // namespace

void CinematicController::StartTraveling(int index) {
    if (!IsEnabled()) return;
    CameraNodePreview& node = *cameraNodes.at(index);
    // Cancelling completes the travel under way, and its handler shows the element of the index
    // that is still current. Hiding must come after that, and the new index after both, or the old
    // node's element would stay shown.
    CancelTravels();
    UpdateContextualElement(false);
    currentIndex_.Set(index);
    node.StartTraveling().DoOnCompleted([this] { UpdateContextualElement(true); }).Subscribe(*this);
}

void CinematicController::OnCreated() {
    currentIndex_ = MobileProvider::GetCurrentCameraNode();
    currentIndex_.Set(CameraNodes::None);
    HideCameraButtons();
    rx::AnyOf(passengers::StampEventsProvider::OnStampEvent().Delay(ReturnAfterStamp),
              InventoryEventProvider::OnEquipEvent())
        .Subscribe(*this, [this] { StartTraveling(CameraNodes::Passenger); });
}

void CinematicController::Start() {
    for (int index = 0; index < int(buttons.size()); ++index) {
        buttons[index]->OnClick().Subscribe(*this, [this, index] { StartTraveling(index); });
    }
    OnStart();
    // A move only refills the time. The countdown needs a release to start, so nothing runs down
    // before the first touch has ended.
    mobileInput->OnMoved().Subscribe(*this, [this] { idleTime_ = CinematicConstants::IdleTime; });
    mobileInput->OnEnded().Subscribe(*this, [this] {
        idleTime_ = CinematicConstants::IdleTime;
        startCounting_ = true;
    });
}

void CinematicController::LateUpdate() {
    if (GetCurrentIndex() < 0) return;
    CameraNodePreview& node = *cameraNodes.at(GetCurrentIndex());
    // A travel can begin outside the new node's cone, where the clamp below would hold the camera
    // back or hand it on to a neighbour.
    if (node.IsTraveling() || Aim(node)) return;

    if (startCounting_) idleTime_ -= Time::Delta();
    if (idleTime_ <= 0s) {
        // Off until the next release, so one idle spell starts one glide.
        startCounting_ = false;
        idleTime_ = CinematicConstants::IdleTime;
        node.StartTraveling().Subscribe(*this);
    }
    if (const int neighbour = node.ClampCameraMaxRotation(); neighbour >= 0) StartTraveling(neighbour);
}

bool CinematicController::Aim(CameraNodePreview& node) {
    const bool aiming = cameraRotator && cameraRotator->IsAiming();
    if (aiming) {
        node.ClampCameraWithin(CinematicConstants::AimingClampAngle);
        idleTime_ = CinematicConstants::IdleTime;
        startCounting_ = false;
    } else if (std::exchange(wasAiming_, false)) {
        // Out of its cone, the camera would be handed on to a neighbour it was never turned towards.
        node.StartTraveling().Subscribe(*this);
        // Also true on the frame after aiming ends, so that LateUpdate does not clamp before the
        // glide back has begun.
        return true;
    }
    wasAiming_ = aiming;
    return aiming;
}

void CinematicController::CancelTravels() {
    for (const auto& node : cameraNodes) node->CancelTraveling();
}

void CinematicController::UpdateContextualElement(bool isShown) {
    const auto hook = updateContextualElementForIndex.find(GetCurrentIndex());
    if (hook != updateContextualElementForIndex.end()) hook->second(isShown);
}

void GameplayCinematicController::OnStart() {
    const auto newWaves = waves::WavesProvider::OnSpawnNewWaveEvent();
    waves::WavesProvider::OnFinishWaveEvent().Subscribe(*this, [this] { ShowTakeOff(); });
    // A wave that spawns during the 26 seconds of the take-off drops the pending switch to the
    // results.
    newWaves.Subscribe(*this, [this] { takeOff_.Clear(); });
    // The first wave brings the passenger into view 3 seconds late, the later ones at once.
    rx::AnyOf(newWaves.Take(1).Delay(FirstWaveDelay), newWaves.Skip(1)).Subscribe(*this, [this] { ShowPassenger(); });

    passengers::PassengerProvider::OnPassengerReachInspectionEvent()
        .Delay(AutomaticScanDelay)
        .Where([this] { return GetCurrentIndex() == CameraNodes::Luggage; })
        .Subscribe(*this, [] { items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext(); });
}

void GameplayCinematicController::ShowTakeOff() {
    StartTraveling(CameraNodes::TakeOff);
    HideCameraButtons();
    takeOff_.Clear();
    rx::Timer(CinematicConstants::TimeShowingTakeOff).Subscribe(takeOff_, [this] {
        StartTraveling(CameraNodes::Results);
    });
}

void GameplayCinematicController::ShowPassenger() {
    StartTraveling(CameraNodes::Passenger);
    ShowCameraButtons();
}

}  // namespace velmora::mobile
