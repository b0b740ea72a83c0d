#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "passengers/voice/bomb_audio_request.h"
#include "waves/api/passenger_data.h"

namespace velmora::items {
class BasePassengerItem;
class PassengerWearableItem;
}  // namespace velmora::items

namespace velmora::passengers {

class PassengerPresenter;
class PassengerViewGeneration;

using Spots = std::vector<Ref<Object>>;

/// The places of one booth that its passengers need to know.
struct PassengerRoutes {
    /// The first is the inspection spot. New passengers appear on the last.
    Spots walkSpots;
    Spots walkToPlaneSpots;
    /// The door opens at the last spot but two, and closes at the last but one.
    Spots walkToDetentionRoomSpots;
    /// Where what is taken from a passenger comes back when it is dropped.
    Spots itemsRespawnPositions;
    Ref<Object> playerPosition;
};

/// A passenger as his behaviour drives him.
class IPassengerView {
public:
    virtual ~IPassengerView() = default;

    virtual const waves::PassengerPtr& PassengerData() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual bool BingoMarked() const = 0;
    virtual bool IsAlive() const = 0;
    /// Safe to repeat, and on a view that was never used.
    virtual void DisposePassenger() = 0;

    // Belongings.
    virtual void SpawnItemsAtRandomSpots(const std::vector<items::ItemPtr>& pocketItems, bool isFtue) = 0;
    virtual void SpawnWearableItems(const std::vector<items::ItemPtr>& wearables) = 0;
    virtual void SpawnCarryItem(const items::ItemPtr& carryItem) = 0;
    virtual void ReleaseCarryItem() = 0;
    virtual void SetPassengerItemsScanAreaEnabledAs(bool value) = 0;
    /// Those of what he wears.
    virtual void SetCollidersEnabledAs(bool value) = 0;
    virtual Observable<Unit> OnItemBeingScanned() const = 0;
    virtual void EnableStamp() = 0;

    // Getting about.
    virtual Vec3 GetPosition() const = 0;
    virtual void TeleportTo(Vec3 position) = 0;
    /// He keeps his facing when the point is where he stands.
    virtual void LookTo(Vec3 point) = 0;
    virtual void LookToPlayer() = 0;
    /// In a straight line. Each walk emits and completes on arrival.
    virtual Observable<Unit> WalkTo(Ref<Object> spot) = 0;
    virtual Observable<Unit> WalkToPlane() = 0;
    virtual Observable<Unit> WalkToDetentionRoom() = 0;

    // Acting.
    virtual void SetAnimatorTrigger(std::string_view triggerName) = 0;
    virtual void SetAnimatorInt(std::string_view intKey, int value) = 0;
    virtual void SetExpression(std::string_view expressionTrigger) = 0;
    virtual void InitializeVoiceInFront() = 0;
    virtual Subject<BombAudioRequest> OnBombAudioRequest() const = 0;
    /// Tints him, and what he still wears.
    virtual void SetFullColor(Color color) = 0;
    virtual void SetBurnt() = 0;
    virtual void RemoveBurnt() = 0;
    virtual void ReduceHeadSize() = 0;
    virtual void RestoreHeadSize() = 0;

    // Falling.
    virtual void TurnOnPuppet() = 0;
    virtual void TurnOffPuppet() = 0;
    virtual void Resurrect() = 0;
    /// Whether a blow can knock him down.
    virtual void EnableMusclesAs(bool value) = 0;
    /// Whether FallDownAndWakeUp can.
    virtual void EnableInteractions(bool value) = 0;
    virtual void FallDownAndWakeUp() = 0;
    virtual Observable<Unit> OnPassengerFall() const = 0;
    virtual Observable<Unit> OnPassengerWakeUp() const = 0;
};

/// One of the line's pooled passengers. For each person it stands for, it gets a fresh body and a fresh presenter.
class PassengerView final : public Component, public IPassengerView {
public:
    /// The current body.
    Ref<PassengerViewGeneration> passengerViewGeneration;
    Color burntColor{0, 0, 0, 1};

    PassengerView();
    ~PassengerView() override;

    /// Puts him on the last spot of the queue. The stream assembles his body, and emits when he is ready to walk.
    Observable<Unit> Init(waves::PassengerPtr passengerData, PassengerRoutes routes);
    /// From Init until he is disposed.
    bool IsInUse() const { return presenter_ != nullptr && !isDisposed_; }
    /// Assembled, and not yet disposed.
    bool IsReady() const { return isReady_; }

    void UpdateSpotTo(int spot);
    void ReceiveEvaluation(bool accepted);
    void LeaveToDetentionRoom();
    void OnAnimationFinished(std::string_view animationName);
    PassengerPresenter& Presenter() const { return *presenter_; }

    Observable<Unit> OnPassengerDisposed() const { return onPassengerDisposed_; }

    const waves::PassengerPtr& PassengerData() const override { return passengerData_; }
    const std::string& GetName() const override { return GetObject().Name(); }
    bool BingoMarked() const override;
    bool IsAlive() const override;
    void DisposePassenger() override;

    void SpawnItemsAtRandomSpots(const std::vector<items::ItemPtr>& pocketItems, bool isFtue) override;
    void SpawnWearableItems(const std::vector<items::ItemPtr>& wearables) override;
    void SpawnCarryItem(const items::ItemPtr& carryItem) override;
    void ReleaseCarryItem() override;
    void SetPassengerItemsScanAreaEnabledAs(bool value) override;
    void SetCollidersEnabledAs(bool value) override;
    Observable<Unit> OnItemBeingScanned() const override { return onItemBeingScanned_; }
    void EnableStamp() override;

    Vec3 GetPosition() const override { return GetObject().Position(); }
    void TeleportTo(Vec3 position) override { GetObject().SetPosition(position); }
    void LookTo(Vec3 point) override;
    void LookToPlayer() override { LookTo(routes_.playerPosition->Position()); }
    Observable<Unit> WalkTo(Ref<Object> spot) override;
    Observable<Unit> WalkToPlane() override;
    Observable<Unit> WalkToDetentionRoom() override;

    void SetAnimatorTrigger(std::string_view triggerName) override;
    void SetAnimatorInt(std::string_view intKey, int value) override;
    void SetExpression(std::string_view expressionTrigger) override;
    void InitializeVoiceInFront() override;
    Subject<BombAudioRequest> OnBombAudioRequest() const override { return onBombAudioRequest_; }
    void SetFullColor(Color color) override;
    void SetBurnt() override;
    void RemoveBurnt() override;
    void ReduceHeadSize() override;
    void RestoreHeadSize() override;

    void TurnOnPuppet() override;
    void TurnOffPuppet() override;
    void Resurrect() override;
    void EnableMusclesAs(bool value) override;
    void EnableInteractions(bool value) override { enableInteractions_ = value; }
    void FallDownAndWakeUp() override;
    Observable<Unit> OnPassengerFall() const override;
    Observable<Unit> OnPassengerWakeUp() const override;

private:
    void OnDestroyed() override { Dispose(); }

    Task<> Assemble();
    Task<> WalkOut(Spots path, bool throughDetentionDoor);
    void ResetPose();
    void Tint(Color from, Color to, Seconds duration);
    void SetHairActive(bool value);
    std::vector<Ref<items::PassengerWearableItem>> WearableItems() const;
    void RemoveAllItems();
    void Dispose();
    PassengerViewGeneration& Body() const;

    waves::PassengerPtr passengerData_;
    PassengerRoutes routes_;
    std::unique_ptr<PassengerPresenter> presenter_;
    std::vector<Ref<items::PassengerWearableItem>> wearableItems_;
    Ref<items::BasePassengerItem> carryItem_;
    bool enableInteractions_ = false;
    bool isReady_ = false;
    bool isDisposed_ = false;

    CompositeDisposable hatWatches_;
    CompositeDisposable burning_;
    CompositeDisposable poseReset_;
    Subject<> onItemBeingScanned_;
    Subject<BombAudioRequest> onBombAudioRequest_;
    Subject<> onPassengerDisposed_;
};

/// Marks the passenger at the desk as a surface to stamp, once. A stamp looks for it above whatever it touches.
class PassengerStampAreaView final : public Component {
public:
    bool IsUsed() const { return isUsed_; }
    void UseStamp() { isUsed_ = true; }

private:
    void Start() override;

    bool isUsed_ = false;
};

}  // namespace velmora::passengers
