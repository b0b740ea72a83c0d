#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "foundation/audio/localized_audio.h"
#include "items/replica/item_controllers.h"
#include "items/scanner/scanner_view.h"
#include "items/stamps/stamp_view.h"
#include "items/taser/taser.h"
#include "multiplayer/api/replicas.h"

// A booth's own tools in a match: only the seat's player has them, and the others see copies that follow them.
namespace velmora::items {

/// The wand as the other players see it, with its alert.
class ScannerReplica final : public net::NetworkBehaviour {
public:
    Ref<NetworkedItemController> controller;
    Ref<Object> visual;
    Ref<Object> alert;
    Ref<foundation::ILocalizedAudio> alertAudioResource;
    Ref<multiplayer::ReplicaTransform> replicaTransform;

    /// On the owner, right after the spawn.
    void SetUp(Object& target, const IItemController& itemController);

private:
    void Spawned() override;
};

/// A seat's wand: its own player's, or gone.
class ScannerMultiplayerView final : public multiplayer::SlottedMultiplayerView {
public:
    std::string replicaPrefab;
    Ref<ScannerView> view;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    Ref<ScannerReplica> instance_;
};

/// The taser as the other players see it: its shot, and the cables and sparks of each impact.
class TaserReplica final : public net::NetworkBehaviour {
public:
    Ref<NetworkedItemController> controller;
    Ref<Object> visual;
    Ref<multiplayer::ReplicaTransform> replicaTransform;
    Ref<foundation::ILocalizedAudio> shotAudioResource;
    Ref<ParticleSystem> shootParticles;
    Ref<Object> visualProjectile;
    Ref<LineRenderer> line1;
    Ref<LineRenderer> line2;
    Ref<Object> tip1;
    Ref<Object> tip2;
    Ref<Object> impactParticles;
    Ref<foundation::ILocalizedAudio> electricShockAudioResource;
    Ref<Object> muzzle1;
    Ref<Object> muzzle2;

    void SetUp(Object& target, const IItemController& itemController);

    /// From the shooter to the others: where the dart struck, and the network id of the passenger's copy, or 0.
    net::RemoteCall<bool, Vec3, net::NetworkId> RpcOnTaserImpact{
        *this, net::CallSources::StateAuthority, net::CallTargets::Proxies,
        [this](bool isPassenger, Vec3 impactPoint, net::NetworkId passengerId) {
            OnTaserImpact(isPassenger, impactPoint, passengerId);
        }};

private:
    static constexpr auto ImpactTime = 2s;

    void Spawned() override;
    void Despawned() override { StopImpact(); }
    void LateUpdate() override;
    void OnTaserImpact(bool isPassenger, Vec3 impactPoint, net::NetworkId passengerId);
    void ShowCables(bool shown) const;
    void StopImpact();
    Vec3 CableEnd() const;

    bool impact_ = false;
    Vec3 impactPoint_{0};
    Ref<Object> impactParent_;
    Vec3 localImpactPoint_{0};
    CompositeDisposable hideTimer_;
};

/// A seat's taser: its own player's, or gone. It tells the others where its darts strike.
class TaserMultiplayer final : public multiplayer::SlottedMultiplayerView {
public:
    /// What the copy follows.
    Ref<Object> targetTransform;
    std::string replicaPrefab;
    Ref<Taser> view;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    void Start() override;
    void Impact(bool isPassenger, Vec3 point, net::NetworkId passengerId) const;

    Ref<TaserReplica> instance_;
};

/// A stamp as the other players see it: its body, red for the deny stamp, and its thump.
class StampReplica final : public net::NetworkBehaviour {
public:
    Ref<multiplayer::ReplicaTransform> replicaTransform;
    Ref<foundation::ILocalizedAudio> stampAudioResource;
    Ref<foundation::ILocalizedAudio> stampExtraAudioApprovedResource;
    Ref<foundation::ILocalizedAudio> stampExtraAudioDeniedResource;
    /// The approving stamp's body.
    Ref<Object> visual;
    /// Shown instead for the deny stamp.
    Ref<Object> redStampMesh;

    /// On the owner, right after the spawn: each mark of the real stamp is heard by the others.
    void SetUp(Object& target, const Observable<Unit>& stampViewOnStamp, bool isReject);

private:
    void Spawned() override;
    void DoOnStamp() const;

    net::Networked<bool> IsRejectStamp{*this};
    net::RemoteCall<> RPC_DoOnStamp{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                    [this] { DoOnStamp(); }};
};

/// A seat's stamp: its own player's, or gone.
class StampMultiplayerView final : public multiplayer::SlottedMultiplayerView {
public:
    bool isReject = false;
    std::string replicaPrefab;
    Ref<StampView> stampView;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    Ref<StampReplica> instance_;
};

}  // namespace velmora::items
