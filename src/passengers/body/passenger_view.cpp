/*
 * Takes a pooled passenger from Init to disposal, once for each person he stands for. Init puts
 * away earlier bodies, makes a new presenter and assembles a new body, and only when that body is
 * dressed does the presenter start. From then on the presenter drives him through the calls here,
 * which move this object, keep track of his belongings or pass the work on to the body. Calls that
 * go through Body() therefore need a finished assembly, unless they test for a body first. The
 * pose and colour tweens each have their own disposable, so a new one replaces the last and
 * Dispose can stop both.
 */
#include "passengers/body/passenger_view.h"

#include "foundation/assets/release_queue.h"
#include "foundation/assets/single_flight.h"
#include "foundation/pause/surface_guard.h"
#include "foundation/random/random_service.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/hidden_item_area.h"
#include "items/api/passenger_item.h"
#include "passengers/api/stamp.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/body/passenger_body.h"
#include "round/api/environment.h"

namespace velmora::passengers {
namespace {

using foundation::RxTween;
using items::PassengerWearableItem;
using items::WearableType;

constexpr auto PoseResetTime = 500ms;
constexpr auto BurnTime = 300ms;
constexpr auto HealTime = 400ms;
constexpr Color Untinted;

// SpawnWearableItems uses this twice: to choose whose first grab brings the hair back, and to
// decide whether the hair is hidden at all.
bool CoversHair(const Ref<PassengerWearableItem>& item) {
    return item->wearableType == WearableType::Hat || item->wearableType == WearableType::Helmet;
}

template <class Item>
Item& SpawnItem(const items::PassengerItemData& data, Object& parent, items::PassengerItemType type,
                const Spots& respawnPositions) {
    // The search takes in inactive children, so the item is found even when its prefab is saved
    // switched off. It is made kinematic so that physics does not pull it away from the parent it
    // hangs on.
    Item& item = *data.GetPrefab().Instantiate(parent).template GetInChildren<Item>(Inactive::Include);
    item.Init(type, respawnPositions, data.GetItemName(), data.GetId());
    item.SetKinematicAs(true);
    return item;
}

}  // namespace

// Defined here because the header only forward-declares PassengerPresenter, and the unique_ptr
// that holds it needs the complete type to delete it.
PassengerView::PassengerView() = default;
PassengerView::~PassengerView() = default;

// There must be a current body. DisposePassenger, RemoveAllItems and EnableMusclesAs can run
// without one, so they test the reference first.
PassengerViewGeneration& PassengerView::Body() const { return *passengerViewGeneration; }

// Life.

Observable<Unit> PassengerView::Init(waves::PassengerPtr passengerData, PassengerRoutes routes) {
    passengerData_ = std::move(passengerData);
    routes_ = std::move(routes);
    presenter_ = std::make_unique<PassengerPresenter>(*this);
    isDisposed_ = false;

    // An assembly that was cut short may have left a body that never became the current one.
    for (const auto& body : GetObject().GetAllInChildren<PassengerViewGeneration>(Inactive::Include)) {
        // This also catches the body of the person he stood for before. Each is hidden at once and
        // left to the release queue.
        foundation::ShelvableProvider::GetReleaseQueue()->emplace_back(Ref(body->GetObject().SetActive(false)));
    }
    // Empty until Assemble fills it again, so that IsAlive is false meanwhile and nothing is sent
    // to a body on its way out.
    passengerViewGeneration = nullptr;
    GetObject().SetActive(true);
    // The queue must have at least one spot, since back() on an empty vector is undefined.
    TeleportTo(routes_.walkSpots.back()->Position());
    // Disposal completes the stream early, so whoever waits for him to be ready is not left
    // hanging.
    return Assemble().ToObservable().TakeUntil(onPassengerDisposed_);
}

Task<> PassengerView::Assemble() {
    const auto instance = co_await foundation::QorvSingleFlight::InstantiateHandleOnce(
        passengerData_->theme->passengerViewGenerationBlueprint, GetObject());
    // The first await yields only a handle. Its completion and its failure have to be checked
    // before the result is read, and a failure is thrown on into the stream that Init returned.
    co_await instance.Completed();
    if (const auto failure = instance.Failure()) failure->Throw();

    passengerViewGeneration = instance.Result()->Get<PassengerViewGeneration>();
    co_await Body().Init(passengerData_, routes_.itemsRespawnPositions);
    Body().InitializeVoice(onBombAudioRequest_);
    // The presenter comes after the dressing and the voice, because its calls reach the body. The
    // ready flag is raised last, so IsReady does not report a half-built passenger.
    presenter_->Init();
    isReady_ = true;
}

void PassengerView::UpdateSpotTo(int spot) { presenter_->OnUpdateSpotTo({spot, routes_.walkSpots}); }
void PassengerView::ReceiveEvaluation(bool accepted) { presenter_->ReceiveEvaluation(accepted); }
void PassengerView::LeaveToDetentionRoom() { presenter_->LeaveToDetentionRoom(); }

void PassengerView::OnAnimationFinished(std::string_view animationName) {
    presenter_->OnAnimationFinished(animationName);
}

bool PassengerView::BingoMarked() const { return presenter_->BingoMarked(); }
bool PassengerView::IsAlive() const { return passengerViewGeneration && Body().animator; }

// Does nothing before the first Init or after an earlier disposal. Dispose comes last, as it ends
// the state that IsInUse tests.
void PassengerView::DisposePassenger() {
    if (!IsInUse()) return;
    if (passengerViewGeneration) {
        Body().FinishVoice();
        Body().DisposeReplica();
    }
    GetObject().SetActive(false);
    // The used mark lives in this component. Left in place, it would be handed by GetOrAdd in
    // EnableStamp to the next person, already used.
    if (const auto stampArea = GetObject().Get<PassengerStampAreaView>()) stampArea->Remove();
    RemoveAllItems();
    Dispose();
}

// Reached from DisposePassenger and from the object's destruction. The flags change before
// anything is notified, so a call that comes back in here returns at once.
void PassengerView::Dispose() {
    if (!IsInUse()) return;
    isDisposed_ = true;
    isReady_ = false;
    // The state that is left may still start a tween.
    presenter_->OnDestroy();
    burning_.Clear();
    poseReset_.Clear();
    onPassengerDisposed_.OnNext();
}

// Belongings.

void PassengerView::SpawnItemsAtRandomSpots(const std::vector<items::ItemPtr>& pocketItems, bool isFtue) {
    // Each item takes the next pocket of the shuffled list, so with five pockets and three items
    // the first three are filled and two stay empty. More items than pockets makes at() throw.
    const auto pockets = foundation::RandomProvider::GetRandomService()->RandomizeList(Body().passengerItemsScanArea);
    for (std::size_t i = 0; i < pocketItems.size(); ++i) {
        pockets.at(i)->Init(pocketItems[i], routes_.itemsRespawnPositions, onItemBeingScanned_, isFtue);
    }
}

void PassengerView::SpawnWearableItems(const std::vector<items::ItemPtr>& wearables) {
    for (const auto& data : wearables) {
        auto& item =
            SpawnItem<PassengerWearableItem>(*data, *Body().wearableTransformContainer,
                                             items::PassengerItemType::Wearable, routes_.itemsRespawnPositions);
        wearableItems_.emplace_back(item);
        // An owner id of 0 means that he has no replica, and the item then stays local.
        if (Body().replicaOwnerId != 0) item.InitMultiplayer(Body().replicaOwnerId);
        if (CoversHair(item)) item.OnGrabbed().Take(1).Subscribe(hatWatches_, [this] { SetHairActive(true); });
    }
    // Done after the loop so that the order of the list does not matter: with a hat first and a
    // hair item second, hiding at the hat would miss the hair.
    if (std::ranges::any_of(wearableItems_, CoversHair)) SetHairActive(false);
}

// Hair can be a worn item or a part of the body, so both are switched together.
void PassengerView::SetHairActive(bool value) {
    for (const auto& item : WearableItems()) {
        if (item->wearableType == WearableType::Hair) item->GetObject().SetActive(value);
    }
    Body().parts.SetVisible(waves::BodyPart::Hair, value);
}

// Leaves out references that have become null, and returns a copy, so wearableItems_ itself is not
// changed.
std::vector<Ref<PassengerWearableItem>> PassengerView::WearableItems() const {
    auto existing = wearableItems_;
    std::erase(existing, nullptr);
    return existing;
}

void PassengerView::SpawnCarryItem(const items::ItemPtr& carryItem) {
    carryItem_ = SpawnItem<items::BasePassengerItem>(*carryItem, *Body().carryItemTransform,
                                                     items::PassengerItemType::Carry, routes_.itemsRespawnPositions);
    carryItem_->SetCollidersEnabledAs(false, true);
    carryItem_->SetRespawnable(false);
    carryItem_->SetGrabbable(false);
}

// Undoes what SpawnCarryItem and SpawnItem set. The reference is kept, so RemoveAllItems still
// destroys the item after he has let go of it.
void PassengerView::ReleaseCarryItem() {
    if (!carryItem_) return;
    carryItem_->GetObject().SetParent(nullptr);
    carryItem_->SetCollidersEnabledAs(true, true);
    carryItem_->SetKinematicAs(false);
    carryItem_->SetRespawnable(true);
    carryItem_->SetGrabbable(true);
}

void PassengerView::SetPassengerItemsScanAreaEnabledAs(bool value) {
    for (const auto& pocket : Body().passengerItemsScanArea) pocket->GetObject().SetActive(value);
}

void PassengerView::SetCollidersEnabledAs(bool value) {
    for (const auto& item : WearableItems()) item->SetCollidersEnabledAs(value, false);
}

void PassengerView::EnableStamp() { GetObject().GetOrAdd<PassengerStampAreaView>(); }

// Grabbing a wearable does not take it off the list, so those already pulled from him go too. The
// pockets belong to the body and come last, as there may be none if assembly was cut short.
void PassengerView::RemoveAllItems() {
    hatWatches_.Clear();
    for (const auto& item : WearableItems()) item->DestroyObjectSafely();
    wearableItems_.clear();
    if (const auto carried = std::exchange(carryItem_, nullptr)) carried->DestroyObjectSafely();
    if (!passengerViewGeneration) return;
    for (const auto& pocket : Body().passengerItemsScanArea) pocket->Recycle();
}

// Getting about.

void PassengerView::LookTo(Vec3 point) {
    // He faces the new way at once, and his figure swings round after him.
    Object& figure = Body().animator->GetObject();
    const Quat facing = figure.Rotation();
    // The target is taken at his own height, so he turns without tilting up or down.
    GetObject().LookAt({point.x, GetPosition().y, point.z});
    figure.SetRotation(facing);
    ResetPose();
}

Observable<Unit> PassengerView::WalkTo(Ref<Object> spot) {
    // Deferred so that the start and the duration are measured when the walk is subscribed to, not
    // when it is created.
    return rx::Defer([this, spot] {
        const Vec3 start = GetPosition();
        const Seconds time(glm::distance(start, spot->Position()) / PassengerConstants::WalkSpeedMetersPerSecond);
        // With no distance to cover he arrives at once, and LookTo is not given a point without a
        // direction.
        if (time <= 0s) return rx::Return();

        LookTo(spot->Position());
        return RxTween::Progress(time)
            .Do([this, start, spot](float progress) { TeleportTo(Lerp(start, spot->Position(), progress)); })
            .Last()
            .AsUnit();
    });
}

Observable<Unit> PassengerView::WalkToPlane() {
    return rx::FromTask([this] { return WalkOut(routes_.walkToPlaneSpots, false); });
}

Observable<Unit> PassengerView::WalkToDetentionRoom() {
    return rx::FromTask([this] { return WalkOut(routes_.walkToDetentionRoomSpots, true); });
}

Task<> PassengerView::WalkOut(Spots path, bool throughDetentionDoor) {
    using round::EnvironmentProvider;
    for (const auto& item : WearableItems()) item->SetRespawnable(false);
    // The next passenger may reach the desk long before this one reaches the plane.
    if (passengerViewGeneration) Body().passengerVoiceView->LeaveFront();

    // With four spots the count after each leg is 3, 2, 1, 0: the door opens on reaching the
    // second spot and closes on reaching the third. Both events need a path of at least three.
    auto legsLeft = path.size();
    for (const auto& spot : path) {
        co_await WalkTo(spot);
        --legsLeft;
        if (throughDetentionDoor && legsLeft == 2) EnvironmentProvider::OnOpenDetentionRoomDoorEvent().OnNext();
        if (throughDetentionDoor && legsLeft == 1) EnvironmentProvider::OnCloseDetentionRoomDoorEvent().OnNext();
    }
    Body().FinishVoice();
}

// Acting.

void PassengerView::SetAnimatorTrigger(std::string_view triggerName) {
    if (!IsAlive()) return;
    ResetPose();
    Log::Info("Setting animation trigger to {} for {}", triggerName, GetName());
    Animator& animator = *Body().animator;
    // Both walks are cleared before the new trigger is set, not after, because the new one may
    // itself be a walk.
    animator.ResetTrigger(animations::WalkingMale);
    animator.ResetTrigger(animations::WalkingFemale);
    animator.SetTrigger(triggerName);
}

// Eases the figure from its present local pose to the default one, dropping any reset still
// running. The tween can outlast the figure, hence the test at each step.
void PassengerView::ResetPose() {
    poseReset_.Clear();
    const Ref figure = Body().animator->GetObject();
    const Pose from{figure->LocalPosition(), figure->LocalRotation()};
    RxTween::Make(0.f, 1.f, PoseResetTime, foundation::easing::OutQuadratic).Subscribe(poseReset_, [=](float t) {
        if (figure) figure->SetLocalPose({Lerp(from.position, Vec3(), t), Slerp(from.rotation, Quat(), t)});
    });
}

void PassengerView::SetAnimatorInt(std::string_view intKey, int value) { Body().animator->SetInteger(intKey, value); }
void PassengerView::SetExpression(std::string_view expressionTrigger) {
    Body().animator->SetTrigger(expressionTrigger);
}
void PassengerView::InitializeVoiceInFront() { Body().InitializeVoiceInFront(); }

void PassengerView::SetFullColor(Color color) {
    Body().SetFullColor(color);
    for (const auto& item : WearableItems()) {
        // What somebody has in hand keeps its colour.
        if (!item->Grabbed()) item->SetColor(color);
    }
}

void PassengerView::SetBurnt() { Tint(Untinted, burntColor, BurnTime); }
void PassengerView::RemoveBurnt() { Tint(burntColor, Untinted, HealTime); }

// Stops the previous tint first, so burning and healing do not colour him in turns. The new one
// starts from its own fixed colour, however far the last had got.
void PassengerView::Tint(Color from, Color to, Seconds duration) {
    burning_.Clear();
    foundation::SurfaceSafe(RxTween::Make(from, to, duration, foundation::easing::InCubic))
        .Subscribe(burning_, [this](Color color) { SetFullColor(color); });
}

void PassengerView::ReduceHeadSize() { Body().head->ReduceHeadSize(); }
void PassengerView::RestoreHeadSize() { Body().head->RestoreHeadSize(); }

// Falling.

void PassengerView::TurnOnPuppet() { Body().TurnOnPuppet(); }
void PassengerView::TurnOffPuppet() { Body().TurnOffPuppet(); }
void PassengerView::Resurrect() { Body().Resurrect(); }

void PassengerView::EnableMusclesAs(bool value) {
    if (passengerViewGeneration) Body().EnableMusclesAs(value);
}

void PassengerView::FallDownAndWakeUp() {
    if (enableInteractions_) Body().TryFall();
}

// These streams belong to the current body, so they have to be subscribed to again after each
// assembly.
Observable<Unit> PassengerView::OnPassengerFall() const { return Body().OnPassengerFall(); }
Observable<Unit> PassengerView::OnPassengerWakeUp() const { return Body().OnWakeUp(); }

void PassengerStampAreaView::Start() {
    StampEventsProvider::OnStampEvent().Subscribe(*this, [this] {
        Log::Info("OnStamp for passenger");
        UseStamp();
    });
}

}  // namespace velmora::passengers
