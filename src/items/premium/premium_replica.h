#pragma once

#include "items/effects/particle_effects.h"
#include "items/replica/item_controllers.h"
#include "multiplayer/api/replicas.h"

// What the other players of a match see of a premium tool: a copy that appears at its first grab and follows it.
namespace velmora::items {

/// A premium tool's copy. Its own player sees the real tool and not this.
class PremiumItemReplica final : public net::NetworkBehaviour {
public:
    Ref<MultiplayerItemController> multiplayerItemController;
    Ref<multiplayer::ReplicaTransform> follower;
    Ref<Object> visual;

    /// On the player who grabbed the tool, right after the spawn.
    void Setup(const IItemController& itemController, Object& toolVisual);

private:
    void Spawned() override;
};

/// Spawns a premium tool's copy the first time it is grabbed in a match, and never again for that tool.
class PremiumItemReplicaSpawner final : public Component {
public:
    /// The key of a networked template with a PremiumItemReplica.
    std::string replica;
    /// The part of the tool that the copy follows.
    Ref<Object> visual;
    Ref<AbstractItemController> itemController;

private:
    void Start() override;
    void Spawn();

    Ref<PremiumItemReplica> instance_;
    CompositeDisposable spawnDisposable_;
};

/// Sprays from a copy while the tool's holder sprays, and stops when he stops or lets go.
class PremiumItemParticlesReplica final : public Component {
public:
    Ref<MultiplayerItemController> controller;
    Ref<ParticlesEffectsMarker> particlesMarker;

private:
    void OnEnabled() override;
    void OnDisabled() override { disposables_.Clear(); }
    void SetOn(bool isOn) const;

    CompositeDisposable disposables_;
};

}  // namespace velmora::items
