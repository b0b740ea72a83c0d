#pragma once

#include "engine/net/network_object.h"
#include "multiplayer/api/execute_on_multiplayer.h"

// What every feature needs that shows its things to the other players of a match.
namespace velmora::multiplayer {

/// Spawns a networked template, which is despawned when the owner ends. Empty, and nothing happens, unless the session
/// runs. `beforeSpawned` sets the properties that its spawn callbacks need.
Ref<Object> SpawnReplica(Owner& owner, const std::string& templateKey, const Pose& pose = {},
                         const std::function<void(Object&)>& beforeSpawned = {});

/// Keeps a piece of a replica where the real thing is. It rests until it is given that.
class ReplicaTransform final : public Component {
public:
    void Init(Ref<Object> target);
    /// Replicas pair their pieces with the real ones by name.
    const std::string& GetName() const { return GetObject().Name(); }

private:
    void LateUpdate() override;

    int tickUpdate_ = 60;
    int currentTick_ = 0;
    Ref<Object> target_;
};

/// Hides a replica from its own player, who sees the real thing.
class HideSelfViewReplica final : public net::NetworkBehaviour {
public:
    Ref<Object> view;

private:
    void Spawned() override;
};

/// Takes from a player's own replica what only the others need.
class DestroyIfHasStateAuthority final : public net::NetworkBehaviour {
public:
    Ref<Object> target;

private:
    void Spawned() override;
};

/// A scene object that belongs to one seat, and learns whose it is once the local player is seated.
class SlottedMultiplayerView : public Component, public ISlottedMultiplayerView {
public:
    int slot = 0;

    int GetSlot() const final { return slot; }
    void Replicate() override {}
    void Disappear() override {}

protected:
    void Start() override { SlottedMultiplayerPresenter::With(*this, *this); }
};

/// Stands only at the others' seats.
class DestroyMineMultiplayerView final : public SlottedMultiplayerView {
public:
    void Replicate() override { GetObject().Destroy(); }
};

/// Stands only at the local player's seat.
class DestroyNotMineMultiplayerView : public SlottedMultiplayerView {
public:
    void Disappear() override { GetObject().Destroy(); }
};

/// Stands only at the local player's seat, and the others see a replica that follows it.
class FollowItemMultiplayerView : public DestroyNotMineMultiplayerView {
public:
    /// The key of a networked template with a ReplicaTransform.
    std::string replicaPrefab;
    Ref<Object> view;

    void Replicate() override;

protected:
    Ref<Object> instance_;
};

}  // namespace velmora::multiplayer
