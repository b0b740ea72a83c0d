/*
 * Builds a passenger's body and takes it through falling, recovery and switching off. Init stores
 * the data and runs Assemble, which dresses the body part by part and puts a hit detector on each
 * muscle of the puppet. TryFall starts a recovery that drags or poofs him back to where he stood,
 * while TurnOffPuppet cancels it and removes the detectors. Both keep their pending work in
 * revival_, so each clears what was begun before. The head resizer works on its own.
 */
#include "passengers/body/passenger_body.h"

#include "engine/core/content.h"
#include "engine/core/enum_names.h"
#include "engine/physics/rigid_body.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/hidden_item_area.h"
#include "items/api/passenger_item.h"
#include "passengers/body/ragdoll_hits.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using foundation::RxTween;
using waves::BodyPart;

constexpr float ShrunkHeadScale = 0.3f;
constexpr auto HeadShrinkTime = 1s;
constexpr auto HeadRestoreTime = 200ms;

constexpr auto PauseAfterPart = 500ms;
constexpr std::array DressingOrder{BodyPart::Beard, BodyPart::Hair,     BodyPart::Eyebrows,
                                   BodyPart::Head,  BodyPart::LeftHand, BodyPart::RightHand,
                                   BodyPart::Torso, BodyPart::Pants,    BodyPart::Shoes};

constexpr auto TimeOnTheFloor = 3s;
constexpr auto DragBackTime = 1500ms;

}  // namespace

void HeadResizer::ReduceHeadSize() {
    Resize(ShrunkHeadScale, HeadShrinkTime, reduceHeadAudioResource);
    onResize_.OnNext(true);
}

void HeadResizer::RestoreHeadSize() {
    Resize(1, HeadRestoreTime, recoverHeadSizeAudioResource);
    onResize_.OnNext(false);
}

void HeadResizer::Resize(float scale, Seconds duration, const Ref<foundation::LocalizedAudioResource>& sound) {
    // A resize in progress stops first, and the new one starts from the present scale: restored at
    // 0.6, the head grows from 0.6 to 1 without a jump.
    resizing_.Clear();
    if (!IsRunning()) return;
    if (sound) sound->ReproduceOneShot();
    RxTween::Make(headTransform->LocalScale().x, scale, duration, foundation::easing::InCubic)
        .Subscribe(resizing_, [this](float size) { headTransform->SetLocalScale(size); });
}

// Assembly.

Observable<Unit> PassengerViewGeneration::Init(waves::PassengerPtr data, std::vector<Ref<Object>> itemsRespawnPositions,
                                               AssemblyOptions options) {
    passengerData_ = std::move(data);
    return Assemble(std::move(itemsRespawnPositions), options).ToObservable();
}

Task<> PassengerViewGeneration::Assemble(std::vector<Ref<Object>> itemsRespawnPositions, AssemblyOptions options) {
    // Checked before anything on the body is changed.
    if (passengerItemsScanArea.size() < MinPockets) {
        throw ContentException(fmt::format("The body {} has fewer than {} pockets", GetObject().Name(), MinPockets));
    }
    const auto& theme = *passengerData_->theme;
    const bool isMale = passengerData_->IsMale();

    parts.Clear();
    parts.SetSkin(*passengerData_);
    head->headTransform->SetLocalPosition(isMale ? maleHeadAttachmentPosition : femaleHeadAttachmentPosition);
    if (theme.isFixed) {
        for (const auto& carried : GetObject().GetAllInChildren<items::PassengerCaringObjectView>()) {
            carried->Init(itemsRespawnPositions);
        }
    } else {
        characterId = isMale ? "MA" : "FA";
    }
    passengerVoiceView->Init(VoiceCatalogues::Load(theme.itemVoice, theme.momentVoice));
    if (options.withNetworking) onReplicaWanted_.OnNext();

    // A fixed character is not dressed. For the others ShapeHead has to wait until this is done,
    // since it works on the head renderer whose mesh is put in here.
    if (!theme.isFixed) co_await Dress(options);
    AddHitDetectors();
    parts.ShapeHead(isMale);
    animator->Rebind();
}

Task<> PassengerViewGeneration::Dress(AssemblyOptions options) {
    for (const BodyPart part : DressingOrder) {
        // Tested before the lookup, so a body shown without its lower half may lack pants and
        // shoes in its data.
        if (!options.withHipToBelow && (part == BodyPart::Pants || part == BodyPart::Shoes)) continue;
        if (!passengerData_->parts.contains(part)) {
            if (part == BodyPart::Beard || part == BodyPart::Hair) continue;
            throw KeyNotFoundException(fmt::format("The passenger has no {}", EnumName(part)));
        }
        co_await parts.Show(passengerData_->parts.at(part));
        // With all nine parts the pauses add up to 4.5 s on top of loading, and to 3.5 s without
        // pants and shoes.
        if (!options.instantSpawn) co_await rx::Timer(PauseAfterPart);
    }
}

void PassengerViewGeneration::AddHitDetectors() {
    for (const Muscle& muscle : puppet->Muscles()) {
        muscles_.emplace_back(muscle.object->Add<MuscleHitDetector>(*this));
        // Kept in the order of the puppet's muscles, as PoofBack matches pose to muscle by index.
        initialLocalPoses_.push_back({muscle.object->LocalPosition(), muscle.object->LocalRotation()});
    }
}

void PassengerViewGeneration::InitializeVoice(const Observable<BombAudioRequest>& bombRequests) {
    passengerVoiceView->InitInLine(characterId, waves::WavesProvider::WaveConfigurationRepository()->GetMood(),
                                   bombRequests);
}

// Falling.

void PassengerViewGeneration::EnableMusclesAs(bool value) {
    for (const auto& muscle : muscles_) muscle->EnableAs(value);
}

bool PassengerViewGeneration::TryFall() {
    // A puppet that is already down refuses another fall, which would take its pose on the floor
    // for the standing one.
    if (GetObject().IsBeingDestroyed() || !puppet->IsAlive() || !dragRecoverPart) return false;
    revival_.Clear();
    // The pose is read now, before Kill lets the body drop.
    FallAndRecover(dragRecoverPart->GetObject().GetPose()).Start(revival_);
    return true;
}

Task<> PassengerViewGeneration::FallAndRecover(Pose standing) {
    onPassengerFall_.OnNext();
    EnableMusclesAs(false);
    puppet->Kill();
    co_await rx::Timer(TimeOnTheFloor);

    const float distance = glm::distance(dragRecoverPart->GetObject().Position(), standing.position);
    Log::Info("Distance to target position: {}", distance);
    // Up to and including poofableDistance he is dragged, beyond it he poofs. Dragged, he is down
    // for about 4.5 s: 3 s on the floor and 1.5 s on the way back.
    co_await (distance > poofableDistance ? PoofBack(standing.position) : DragBack(standing));

    co_await rx::NextFrame();
    puppet->Resurrect();
    co_await rx::NextFrame();
    EnableMusclesAs(true);
    // Last, because a listener may call TurnOffPuppet, which clears revival_ and this task with
    // it.
    onPassengerWakeUp_.OnNext();
}

Task<> PassengerViewGeneration::DragBack(Pose standing) {
    // Kinematic, so that physics does not pull against the pose set at each step. The fallen pose
    // is captured once, as the start of the whole path.
    Object& part = dragRecoverPart->SetKinematic(true).GetObject();
    co_await RxTween::Progress(DragBackTime).Do([&part, fallen = part.GetPose(), standing](float t) {
        part.SetPose({Lerp(fallen.position, standing.position, t), Slerp(fallen.rotation, standing.rotation, t)});
    });
}

Task<> PassengerViewGeneration::PoofBack(Vec3 standing) {
    // He vanishes where he lies, so the poofable goes there first.
    poofable->GetObject().SetPosition(dragRecoverPart->GetObject().Position());
    co_await poofable->PoofOut();
    co_await rx::NextFrame();
    poofable->GetObject().SetPosition(standing);
    co_await poofable->PoofIn();

    // The limbs would keep the twist and speed of the fall if they were not put back to their
    // first local poses and stopped.
    for (std::size_t i = 0; i < initialLocalPoses_.size(); ++i) {
        const Muscle& muscle = puppet->Muscles()[i];
        muscle.object->SetLocalPose(initialLocalPoses_[i]);
        muscle.body->Stop();
    }
}

void PassengerViewGeneration::TurnOffPuppet() {
    // A recovery still under way would resurrect the puppet after it was turned off.
    revival_.Clear();
    EnableMusclesAs(false);
    for (const auto& muscle : std::exchange(muscles_, {})) muscle->Remove();

    if (puppet->IsAlive()) {
        puppet->SetMode(PuppetMode::Disabled);
        return;
    }
    // A fallen puppet is held still and resurrected a frame later, before it is disabled. The wait
    // sits in revival_, so another call replaces it.
    puppet->Freeze();
    puppet->SetMode(PuppetMode::Kinematic);
    rx::NextFrame().Subscribe(revival_, [this] {
        puppet->Resurrect();
        puppet->SetMode(PuppetMode::Disabled);
    });
}

}  // namespace velmora::passengers
