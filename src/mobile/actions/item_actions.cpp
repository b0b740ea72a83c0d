#include "mobile/actions/item_actions.h"

#include "engine/scene/scenes.h"
#include "items/api/respawnable.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/sprays.h"
#include "items/taser/taser.h"
#include "mobile/camera/cinematic_controller.h"
#include "mobile/hands/primary_interactor.h"
#include "mobile/hands/secondary_interactor.h"
#include "passengers/body/consumables.h"
#include "passengers/line/line_view.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {
namespace {

constexpr auto TravelWait = 1s;
constexpr int FramesToAim = 5;
constexpr float GunHeight = 1.2f;
constexpr float GunDistance = 1;
constexpr auto TaserHoldTime = 4s;
constexpr int BlasterShots = 4;
constexpr auto BlasterShotInterval = 100ms;
constexpr auto BlasterHoldTime = 500ms;
constexpr float SprayHeight = 1.5f;
constexpr auto SwingHandOver = 5ms;

Ref<Object> PassengerBeingInspected() {
    const auto line = Scenes::FindComponent<passengers::PassengersLineView>();
    const auto passenger = line ? line->GetPassengerBeingInspected() : nullptr;
    return passenger ? Ref(passenger->GetObject()) : nullptr;
}

Task<> TravelToPassengerView() {
    if (MobileProvider::GetCurrentCameraNode().Value() == CameraNodes::Passenger) co_return;
    Scenes::FindComponent<CinematicController>()->StartTraveling(CameraNodes::Passenger);
    co_await rx::Timer(TravelWait);
}

}  // namespace

bool AimAtPassenger(Object& attachPoint) {
    const auto passenger = PassengerBeingInspected();
    if (passenger) attachPoint.LookAt(passenger->Position() + axis::Up * SprayHeight);
    return bool(passenger);
}

void AbstractAction::SetRotating(bool isOn) const {
    if (const auto rotator = grabInteractable->GetObject().Get<XRMobileGrabRotatorTransformer>()) {
        rotator->SetCanProcess(isOn);
    }
}

void AbstractAction::SetFitted(bool isOn) const {
    if (const auto fitting = grabInteractable->GetObject().Get<FittingTransformer>()) fitting->SetCanScale(isOn);
}

Observable<Unit> AbstractAction::UntilLetGo(Seconds limit) const {
    if (!grabInteractable->IsSelected()) return rx::Return();
    return rx::AnyOf(rx::Timer(limit), grabInteractable->OnSelectExited()).Take(1);
}

void AbstractAction::Start() {
    button->OnClick().ThrottleFirst(throttle_).Subscribe(*this, [this] { Perform().Start(*this); });
    EnableByWave();
    OnStart();
}

void AbstractAction::EnableByWave() {
    const auto show = [this](const waves::WaveData& wave) { button->GetObject().SetActive(!wave.IsFTUE()); };
    show(waves::WavesProvider::GetWaveService()->GetCurrentWave());
    waves::WavesProvider::OnSpawnNewWaveEvent().Subscribe(*this, [show](const auto& event) { show(event.waveData); });
}

Task<> ShootAction::TakeAim() {
    button->interactable = false;
    const auto passenger = PassengerBeingInspected();
    if (const auto hand = grabInteractable->Holder(); hand && passenger) {
        SetRotating(false);
        SetFitted(false);
        PutAttachPointBack();
        attachPoint_ = hand->AttachPoint();
        savedPosition_ = attachPoint_->LocalPosition();
        attachPoint_->SetPose({passenger->Position() + axis::Up * GunHeight + passenger->Forward() * GunDistance,
                               LookRotation(-passenger->Forward())});
    }
    co_await rx::NextFrame(FramesToAim);
}

void ShootAction::Finish() {
    SetRotating(true);
    SetFitted(true);
    PutAttachPointBack();
}

void ShootAction::PutAttachPointBack() {
    if (const auto attachPoint = std::exchange(attachPoint_, nullptr)) attachPoint->SetLocalPosition(savedPosition_);
}

void ShootTaserAction::OnStart() {
    taser->OnReloaded().Subscribe(*this, [this] { button->interactable = true; });
}

Task<> ShootTaserAction::Perform() {
    co_await TakeAim();
    taser->Shoot();
    co_await UntilLetGo(TaserHoldTime);
    Finish();
}

Task<> ShootBlasterAction::Perform() {
    co_await TakeAim();
    for (int shot = 0; shot < BlasterShots; ++shot) {
        co_await rx::Timer(BlasterShotInterval);
        blaster->Shoot();
        rx::Timer(BlasterHoldTime).Subscribe(*this, [this] {
            Finish();
            button->interactable = true;
        });
    }
}

void SprayAction::OnStart() { spray->contactDistance = std::numeric_limits<float>::max(); }

Task<> SprayAction::Perform() {
    if (PassengerBeingInspected()) {
        SetRotating(false);
        if (const auto hand = grabInteractable->Holder()) AimAtPassenger(hand->AttachPoint());
        spray->OnPress();
        spray->OnHit();
    }
    co_await UntilLetGo(SprayTime);
    SetRotating(true);
    spray->Release();
}

Task<> FeedPassengerAction::Perform() {
    co_await TravelToPassengerView();
    const auto passenger = PassengerBeingInspected();
    const auto mouth = passenger ? passenger->GetInChildren<passengers::PassengerConsumeArea>() : nullptr;
    if (mouth) mouth->AttemptToConsume(*consumeTrigger);
}

void SwingAction::OnStart() {
    primaryHand_ = Scenes::FindComponent<MobilePrimaryInteractor>();
    secondaryHand_ = Scenes::FindComponent<MobileSecondaryInteractor>();
    if (const auto camera = Camera::Main(); primaryHand_ && camera) {
        interactBehaviour->Init(*primaryHand_->handTransform, *camera);
    }
    grabInteractable->OnLastSelectExited().Subscribe(*this, [this] { ShowAgain(); });
}

void SwingAction::ShowAgain() {
    SetFitted(true);
    SetRotating(true);
    GetObject().SetActive(true);
}

Task<> SwingAction::Perform() {
    if (!primaryHand_ || !secondaryHand_) co_return;
    respawnable->isRespawnEnable = false;
    isHandingOver_ = true;
    secondaryHand_->ReleaseGrabbedObject();
    isHandingOver_ = false;
    SetFitted(false);
    SetRotating(false);
    GetObject().SetActive(false);
    co_await rx::Timer(SwingHandOver);

    interactBehaviour->StartMoving();
    primaryHand_->Grab(*grabInteractable);
    interactBehaviour->StartMoving();
    if (!std::exchange(isWatchingLetGo_, true)) {
        grabInteractable->OnSelectExited().Subscribe(*this, [this] { OnLetGo(); });
    }
    isSwinging_ = true;
    // A hand on its way with the camera takes nothing: the swing is over before it began.
    if (!grabInteractable->IsSelected()) {
        ShowAgain();
        OnLetGo();
    }
}

void SwingAction::OnLetGo() {
    if (isHandingOver_) return;
    respawnable->isRespawnEnable = true;
    grabInteractable->Body()->SetKinematic(true).useGravity = true;
    // The item's own respawn on release has already passed it by, with its respawning still off: it would hang where
    // the finger let it go.
    if (std::exchange(isSwinging_, false)) respawnable->RespawnImmediately();
}

void ThrowObjectAction::FindCameraAndHand() {
    if (const auto camera = Camera::Main(); camera && !cameraTransform_) cameraTransform_ = camera->GetObject();
    if (!secondaryHand_) secondaryHand_ = Scenes::FindComponent<MobileSecondaryInteractor>();
}

Task<> ThrowObjectAction::Perform() {
    FindCameraAndHand();
    co_await TravelToPassengerView();
    // Let go of while the camera travelled, it stays where it is, and the hand keeps what it may have taken since.
    if (!grabInteractable->IsSelected() || !cameraTransform_ || !secondaryHand_) co_return;
    Throw();
}

void ThrowObjectAction::Throw() {
    Fling();
    secondaryHand_->ReleaseGrabbedObject();
}

void ThrowObjectAction::Fling() const {
    RigidBody& body = grabInteractable->Body()->SetKinematic(false);
    body.useGravity = body.continuous = true;
    body.AddVelocity(cameraTransform_->Forward() * throwForce);
}

void ThrowRespawnableObjectAction::Throw() {
    respawnable->isRespawnEnable = false;
    secondaryHand_->ReleaseGrabbedObject();
    Fling();
    rx::AnyOf(rx::Timer(TimeToRespawnInSeconds), grabInteractable->OnFirstSelectEntered())
        .Take(1)
        .Subscribe(*this, [this] {
            respawnable->isRespawnEnable = true;
            if (!grabInteractable->IsSelected()) respawnable->RespawnImmediately();
        });
}

}  // namespace velmora::mobile
