/*
 * Shows a player's scanner, taser and stamps to the other peers. A view on the owner's peer spawns
 * a networked copy and hands it the object to follow and a source of cues: a controller for the
 * scanner and the taser, an observable for the stamp. The owner's copy hides its models, while on
 * the other peers the copies turn replicated state and remote calls into alerts, sounds and
 * cables. A taser hit is sent with the passenger's network id, by which a peer finds its own copy
 * of the struck body.
 */
#include "items/replica/tool_replicas.h"

#include "app_services/api/prerater.h"
#include "engine/net/network_runner.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/body/passenger_body.h"

namespace velmora::items {

using multiplayer::MultiplayerMatchProvider;

void ScannerReplica::SetUp(Object& target, const IItemController& itemController) {
    replicaTransform->Init(target);
    controller->AddItemController(itemController);
}

void ScannerReplica::Spawned() {
    if (HasStateAuthority()) {
        visual->SetActive(false);
        // The owner's copy does not subscribe, so its alert neither shows nor sounds for him.
        return;
    }
    controller->Activated().Subscribe(*this, [this](bool isOn) {
        alert->SetActive(isOn);
        isOn ? alertAudioResource->Reproduce() : alertAudioResource->Stop();
    });
}

void ScannerMultiplayerView::Replicate() {
    const auto spawned = multiplayer::SpawnReplica(*this, replicaPrefab, GetObject().GetPose());
    if (!spawned) return;
    instance_ = spawned->Get<ScannerReplica>();
    instance_->SetUp(GetObject(), *view);
}

void TaserReplica::SetUp(Object& target, const IItemController& itemController) {
    replicaTransform->Init(target);
    controller->AddItemController(itemController);
}

void TaserReplica::Spawned() {
    if (HasStateAuthority()) {
        // The shooter sees his real gun.
        visual->SetActive(false);
        visualProjectile->SetActive(false);
        ShowCables(false);
        return;
    }
    controller->Activated().Changes().WhereTrue().Subscribe(*this, [this] { shotAudioResource->Reproduce(); });
}

void TaserReplica::OnTaserImpact(bool isPassenger, Vec3 impactPoint, net::NetworkId passengerId) {
    // A second hit may come while the first still shows; its sparks and timer are ended before the
    // new values are set.
    StopImpact();
    impact_ = true;
    impactPoint_ = impactPoint;
    impactParent_ = nullptr;
    if (isPassenger && passengerId != 0) {
        if (const auto passenger = Runner().Find(passengerId)) {
            impactParent_ = passenger->GetObject();
            // Kept in the body's own space so that the cables follow it: a point struck 1 above
            // the body's origin is still 1 above it after the body has moved 3 sideways. Without a
            // passenger's copy the parent stays empty and the world point is used.
            localImpactPoint_ = impactParent_->ToLocal(impactPoint);
        }
    }

    if (shootParticles) shootParticles->Play();
    shotAudioResource->Reproduce();
    ShowCables(true);
    if (isPassenger) {
        // They follow the struck body from here rather than hang on it: a copy that goes would take them along.
        impactParticles->SetPosition(impactPoint);
        impactParticles->SetActive(true);
        for (const auto& sparks : impactParticles->GetAllInChildren<ParticleSystem>()) sparks->Play();
        electricShockAudioResource->Reproduce();
    }
    hideTimer_.Clear();
    // The timer lives in hideTimer_, which StopImpact clears, so the timer of an earlier hit
    // cannot hide the cables of a later one too soon.
    rx::Timer(ImpactTime).Subscribe(hideTimer_, [this] { StopImpact(); });
}

void TaserReplica::LateUpdate() {
    if (!impact_) return;
    const Vec3 end = CableEnd();
    line1->points = {muzzle1->Position(), end};
    line2->points = {muzzle2->Position(), end};
    tip1->SetPosition(end);
    tip2->SetPosition(end);
    // The sparks are switched on for a struck passenger only, so after a hit on the surroundings
    // just the cables are updated.
    if (impactParticles->IsActiveSelf()) impactParticles->SetPosition(end);
}

// Once the struck copy is gone, the end falls back to the world point where the dart first struck.
Vec3 TaserReplica::CableEnd() const { return impactParent_ ? impactParent_->ToWorld(localImpactPoint_) : impactPoint_; }

void TaserReplica::ShowCables(bool shown) const {
    for (Object* part : {&line1->GetObject(), &line2->GetObject(), tip1.Get(), tip2.Get()}) {
        if (part) part->SetActive(shown);
    }
}

void TaserReplica::StopImpact() {
    impact_ = false;
    hideTimer_.Clear();
    // Without the first cable the visual part is skipped, but the flag and the timer are already
    // reset, so LateUpdate stays idle.
    if (!line1) return;
    ShowCables(false);
    for (const auto& sparks : impactParticles->GetAllInChildren<ParticleSystem>()) sparks->Stop();
    impactParticles->SetActive(false);
}

void TaserMultiplayer::Start() {
    // Returning here skips the base class's Start as well as both hit subscriptions.
    if (!app_services::PreraterProvider::GetService()->IsClaimed()) return;
    SlottedMultiplayerView::Start();
    view->OnTaserHitPassenger().Subscribe(*this, [this](const TaserHit& hit) {
        // The others see the sparks follow the struck body's copy, or where the dart struck if he has none.
        const auto body = hit.body ? hit.body->Get<passengers::PassengerViewGeneration>() : nullptr;
        Impact(true, hit.position, body ? net::NetworkId(body->replicaOwnerId) : 0);
    });
    view->OnTaserHitEnvironment().Subscribe(*this, [this](Vec3 point) { Impact(false, point, 0); });
}

void TaserMultiplayer::Replicate() {
    MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(*this, [this] {
        const auto spawned = multiplayer::SpawnReplica(*this, replicaPrefab, GetObject().GetPose());
        if (!spawned) return;
        instance_ = spawned->Get<TaserReplica>();
        instance_->SetUp(*targetTransform, *view);
    });
}

void TaserMultiplayer::Impact(bool isPassenger, Vec3 point, net::NetworkId passengerId) const {
    // Without a spawned copy, or without authority over it, the hit is not sent.
    if (instance_ && instance_->HasStateAuthority()) instance_->RpcOnTaserImpact(isPassenger, point, passengerId);
}

void StampReplica::SetUp(Object& target, const Observable<Unit>& stampViewOnStamp, bool isReject) {
    replicaTransform->Init(target);
    IsRejectStamp.Set(isReject);
    // The stamp has no controller to replicate, so each use is sent as a remote call of its own.
    stampViewOnStamp.Subscribe(*this, [this] { RPC_DoOnStamp(); });
}

void StampReplica::Spawned() {
    // Its owner sees his real stamp.
    const bool isReject = IsRejectStamp.Get();
    // On the owner both meshes are off whatever the kind; on another peer exactly one of the two
    // is shown.
    visual->SetActive(!HasStateAuthority() && !isReject);
    redStampMesh->SetActive(!HasStateAuthority() && isReject);
}

void StampReplica::DoOnStamp() const {
    // The owner's copy stays silent, just as its meshes stay hidden.
    if (HasStateAuthority()) return;
    stampAudioResource->Reproduce();
    (IsRejectStamp.Get() ? stampExtraAudioDeniedResource : stampExtraAudioApprovedResource)->Reproduce();
}

void StampMultiplayerView::Replicate() {
    const auto spawned = multiplayer::SpawnReplica(*this, replicaPrefab, GetObject().GetPose());
    if (!spawned) return;
    instance_ = spawned->Get<StampReplica>();
    instance_->SetUp(GetObject(), stampView->OnStamp(), isReject);
}

}  // namespace velmora::items
