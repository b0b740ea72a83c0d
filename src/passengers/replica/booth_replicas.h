#pragma once

#include "engine/assets/assets.h"
#include "engine/net/network_animator.h"
#include "engine/render/particles.h"
#include "foundation/audio/localized_audio.h"
#include "multiplayer/api/replicas.h"

// What the other players see of a booth's passport, dog and food.
namespace velmora::passengers {

class ConsumeTrigger;
class DogView;

/// The passport on a player's desk as the others see it: its covers, where his hands hold them.
class PassportReplica final : public net::NetworkBehaviour {
public:
    Ref<multiplayer::ReplicaTransform> leftCoverTransform;
    /// Optional: a booklet that does not open is all one cover.
    Ref<multiplayer::ReplicaTransform> rightCoverTransform;
    /// What the others see; its own player sees the real passport.
    std::vector<Ref<Object>> visuals;

private:
    void Spawned() override;
};

/// Shows the passport that it stands on to the others in a match, for as long as the passport lives.
class PassportReplicaSpawner final : public Component {
public:
    std::string replicaPrefab;
    Ref<Object> leftCoverTransform;
    Ref<Object> rightCoverTransform;

    Ref<PassportReplica> Replica() const { return replica_; }

private:
    void Start() override;

    Ref<PassportReplica> replica_;
};

/// A player's dog as the others see it: it does what his does, though it does not stand up when alerted.
class DogReplica final : public net::NetworkBehaviour {
public:
    Ref<Object> visual;
    Ref<net::NetworkAnimator> networkAnimator;

    void SetTrigger(std::string_view trigger) { networkAnimator->SetTrigger(trigger); }

private:
    void Spawned() override;
};

/// The dog of a booth: the seated player's own, which the others see through its replica, or nothing at all.
class DogMultiplayerView final : public multiplayer::SlottedMultiplayerView {
public:
    std::string replicaPrefab;
    Ref<DogView> dogView;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    Ref<DogReplica> replica_;
};

/// A piece of food as the others see it: they see it eaten, and gone unless it was only bitten.
class ConsumableReplica final : public net::NetworkBehaviour {
public:
    Ref<Object> visual;

    /// On the owner: every time the real food is eaten, the others are told.
    void SetUp(ConsumeTrigger& trigger);
    /// On the others: how eating looks and sounds. Both optional.
    void SetEffects(Ref<ParticleSystem> particles, Ref<foundation::LocalizedAudioResource> sound);
    /// On the others, once the item is known: borrows the effects that its template marks for replicas, if any.
    void InitAsClientFrom(const ObjectTemplate& itemTemplate);

    net::RemoteCall<bool> RPC_Consume{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                      [this](bool keep) { OnConsume(keep); }};

private:
    /// The owner has played it on the real food.
    void OnConsume(bool keep);

    Ref<ParticleSystem> consumeEffectsParticles_;
    Ref<foundation::LocalizedAudioResource> consumeEffectsAudioResource_;
};

}  // namespace velmora::passengers
