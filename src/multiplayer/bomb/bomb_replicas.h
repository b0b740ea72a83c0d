#pragma once

#include "multiplayer/api/replicas.h"

// What the other players of a match see of a seat's bombs: each bomb and cutter as a copy that follows the real one,
// and the blast when one goes off.
namespace velmora::multiplayer {

/// A networked copy of something that its owner handles for real. The owner moves it after the real thing and does not
/// see it; the others see only it.
class FollowingReplica : public net::NetworkBehaviour {
public:
    /// What it follows, on its owner.
    void Setup(Ref<Object> target) { target_ = std::move(target); }

protected:
    explicit FollowingReplica(Ref<Object>& shown) : shown_(shown) {}

private:
    void Spawned() override;
    void LateUpdate() override;

    Ref<Object>& shown_;
    Ref<Object> target_;
};

class BombReplica final : public FollowingReplica {
public:
    BombReplica() : FollowingReplica(visual) {}

    Ref<Object> visual;
};

class CableCutterReplica final : public FollowingReplica {
public:
    CableCutterReplica() : FollowingReplica(visualContainer) {}

    Ref<Object> visualContainer;
};

/// On a bomb: in a match, the others see a copy of it for as long as it lasts.
class BombMultiplayerView final : public Component {
public:
    /// The key of a networked template with a BombReplica.
    std::string replicaPrefab;
    Ref<Object> followReference;

private:
    void Start() override;

    Ref<Object> instance_;
};

/// A seat's wire cutter: the seated player keeps his and the others see a copy; the other seats' cutters go.
class CableCutterMultiplayerView final : public SlottedMultiplayerView {
public:
    /// The key of a networked template with a CableCutterReplica.
    std::string replicaPrefab;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    Ref<Object> instance_;
};

/// A seat's blast as the others see it: the seated player tells them of each of his bombs that goes off.
class NetworkMultiplayerBombFeedback final : public net::NetworkBehaviour {
public:
    int slot = 0;
    /// Switched off and on again to play once more.
    Ref<Object> explosion;

    /// Everybody hears it but the sender, who saw the real one.
    net::RemoteCall<> RpcBomb{*this, net::CallSources::All, net::CallTargets::All,
                              [this](net::PlayerId sender) { Replay(sender); }};

private:
    void Spawned() override;
    void Replay(net::PlayerId sender);
};

}  // namespace velmora::multiplayer
