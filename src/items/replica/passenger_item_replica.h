#pragma once

#include <typeindex>
#include "engine/net/network_object.h"

#include "engine/render/particles.h"
#include "items/api/passenger_item.h"
#include "items/behaviours/reactions.h"
#include "items/replica/item_controllers.h"
#include "passengers/body/consumables.h"
#include "passengers/replica/booth_replicas.h"

// What the other players of a match see of the passengers' things that a player handles: a copy that shows the
// item's model, follows it, or hangs on the passenger who still wears it.
namespace velmora::items {

/// Something of a copy that only the other players need, once the item's record has come.
class PassengerItemReplicaBehaviour : public Component {
public:
    virtual void InitAsClientFrom(const PassengerItemData& data) = 0;
};

/// Gives a copy the item's own sounds for being taken, triggered and let go, played as its holder handles it.
class PassengerItemReplicaAudioBehaviour final : public PassengerItemReplicaBehaviour {
public:
    Ref<MultiplayerItemController> controller;

    void InitAsClientFrom(const PassengerItemData& data) override;
};

/// Gives a copy the item's own jet, which sprays while its holder sprays and stops when he stops or lets go.
class PassengerItemReplicaParticlesBehaviour final : public PassengerItemReplicaBehaviour {
public:
    Ref<MultiplayerItemController> controller;
    /// Where the jet goes, as it sits on the item's model.
    Ref<Object> visualTransform;

    void InitAsClientFrom(const PassengerItemData& data) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { following_.Clear(); }
    void Restart() const;
    void StopEmitting() const;

    std::vector<Ref<ParticleSystem>> particles_;
    CompositeDisposable following_;
};

/// Gives a copy the bursts of particles that its item plays on one cue of its controller, played as the holder gives
/// that cue.
class PassengerItemReplicaPlayParticleBehaviour : public PassengerItemReplicaBehaviour {
public:
    Ref<MultiplayerItemController> controller;
    /// Where the bursts go, as they sit on the item's model.
    Ref<Object> visualTransform;

    void InitAsClientFrom(const PassengerItemData& data) final;

private:
    /// The kind of the item's own reaction that is copied.
    virtual std::type_index Cue() const = 0;
    virtual ItemPlayParticle& AddReaction(Object& object) const = 0;
};

template <class Reaction>
class ReplicaPlayParticleOn : public PassengerItemReplicaPlayParticleBehaviour {
    std::type_index Cue() const final { return typeid(Reaction); }
    ItemPlayParticle& AddReaction(Object& object) const final { return object.Add<Reaction>(); }
};

/// A camera's flash, seen as its holder takes a picture.
class PassengerItemReplicaPlayParticleOnActivatedBehaviour final
    : public ReplicaPlayParticleOn<ItemPlayParticleOnActivated> {};

/// A crucifix's glitter, seen as it is taken and let go, and once when the copy gets it.
class PassengerItemReplicaPlayParticleOnGrabbedBehaviour final
    : public ReplicaPlayParticleOn<ItemPlayParticleOnGrabbed> {};

/// Gives a food's copy the crumbs and sound that its template marks for copies, played when it is eaten.
class PassengerItemReplicaConsumableBehaviour final : public PassengerItemReplicaBehaviour {
public:
    Ref<passengers::ConsumableReplica> consumableReplica;

    void InitAsClientFrom(const PassengerItemData& data) override;
};

/// An item's copy.
class PassengerItemReplica final : public net::NetworkBehaviour {
public:
    /// Where an item hangs on its wearer's copy.
    static constexpr std::string_view HeadTransformName = "HeadAttachs";

    /// Takes the item's model on the other players' peers.
    Ref<Object> meshFilter;
    std::vector<Ref<PassengerItemReplicaBehaviour>> PassengerItemReplicaBehaviours;

    /// On the owner, right after the spawn.
    void SetUp(int itemId, Object& target);
    /// On the owner: it hangs on the passenger's copy of this network id until RPC_Detach.
    void SetParent(net::NetworkId replicaOwnerId);
    /// Attaches it with the given local pose; nothing happens without a parent.
    void ChangeParent(const Ref<Object>& parent, Vec3 localPosition = Vec3(0), Quat localRotation = {});

    net::RemoteCall<> RPC_Detach{*this, net::CallSources::StateAuthority, net::CallTargets::All, [this] { Detach(); }};

private:
    void Spawned() override;
    void Despawned() override;
    void LateUpdate() override;
    void InitAsClient();
    void InitAsClientFrom(const ItemPtr& data);
    /// On the wearer's copy, where the item names, or on its head. A wearer whose copy has not come yet is waited for,
    /// as a newcomer may be told of his things first.
    void InitParent(const PassengerItemData& data);
    void HangOn(Object& wearer, const PassengerItemData& data);
    void Detach();
    void SetPoseReplicated(bool replicated) const;

    net::Networked<int> ItemId{*this};
    /// A passenger whose look changes gets a new copy, and what he wears moves over to it.
    net::Networked<net::NetworkId> ParentOwner{*this, 0, [this] {
                                                   if (data_) InitParent(*data_);
                                               }};
    net::Networked<bool> WithParent{*this};

    Ref<Object> target_;
    ItemPtr data_;
    CompositeDisposable awaitingWearer_;
    /// Runs once the object is valid.
    std::function<void()> onObjectValidCallback_ = [] {};
};

/// Shows an item to the other players of a match for as long as it exists. It starts once the item is initialised.
class PassengerItemBaseReplicaSpawner : public Component {
public:
    /// The key of a networked template with a PassengerItemReplica.
    std::string replica;
    Ref<BasePassengerItem> basePassengerItem;
    /// What the copy follows.
    Ref<Object> visual;

protected:
    virtual void InitializeForMultiplayer() = 0;
    virtual void Spawned(PassengerItemReplica& /*replica*/) {}
    Ref<PassengerItemReplica> Spawn();

private:
    void Start() override;

    Ref<PassengerItemReplica> instance_;
};

class PassengerItemReplicaSpawner : public PassengerItemBaseReplicaSpawner {
protected:
    void InitializeForMultiplayer() override { Spawn(); }
};

/// Its copy also tells whether the item is held or used.
class ControllablePassengerItemReplicaSpawner final : public PassengerItemReplicaSpawner {
public:
    Ref<AbstractItemController> itemController;

private:
    void Spawned(PassengerItemReplica& replica) override;
};

/// Food: its copy is also told when it is eaten, and vanishes unless it was only bitten.
class ConsumablePassengerItemReplicaSpawner final : public PassengerItemReplicaSpawner {
public:
    Ref<passengers::ConsumeTrigger> consumableTrigger;
    /// Optional: the copy then also tells whether the food is held.
    Ref<AbstractItemController> itemController;

private:
    void Spawned(PassengerItemReplica& replica) override;
};

/// For an item with several controllers; empty entries are skipped.
class MultiControllerPassengerItemReplicaSpawner final : public PassengerItemReplicaSpawner {
public:
    std::vector<Ref<AbstractItemController>> itemControllers;

private:
    void Spawned(PassengerItemReplica& replica) override;
};

/// A worn item's copy hangs on its wearer's copy until the officer first takes the item. Without a wearer's copy it
/// appears when the item is first taken.
class PassengerWearableItemReplicaSpawner final : public PassengerItemBaseReplicaSpawner {
public:
    Ref<AbstractItemController> itemController;

    /// The wearing passenger's copy, usually before the spawner starts. A copy that comes later still takes the item,
    /// as long as it has not been taken from him yet, also when it replaces an earlier one.
    void InitFor(net::NetworkId replicaOwnerId);
    void Detach();

private:
    void InitializeForMultiplayer() override;
    void Spawned(PassengerItemReplica& replica) override;
    void SpawnOnWearer();

    net::NetworkId replicaOwnerId_ = 0;
    bool initialized_ = false;
    bool isWorn_ = false;
    Ref<PassengerItemReplica> replica_;
};

}  // namespace velmora::items
