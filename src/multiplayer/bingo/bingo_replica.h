#pragma once

#include "items/replica/item_controllers.h"
#include "multiplayer/api/replicas.h"

namespace velmora::round {
class BingoView;
}

// The bingo boards of a match: the seated player keeps his own board, and the others see a copy of it move.
namespace velmora::multiplayer {

/// The copy of a seat's board, hidden from the player who holds the real one.
class BingoReplica final : public net::NetworkBehaviour {
public:
    /// Mirrors the board's hold, trigger and signals.
    Ref<items::NetworkedItemController> controller;
    Ref<Object> visual;
    Ref<ReplicaTransform> replicaTransform;

private:
    void Spawned() override;
};

/// A seat's board. The other seats' boards go.
class BingoMultiplayerView final : public SlottedMultiplayerView {
public:
    Ref<Object> targetTransform;
    /// The key of a networked template with a BingoReplica.
    std::string replicaPrefab;
    /// The seat's board, whose hand-held controls the copy's networked controller is to mirror.
    Ref<round::BingoView> view;

    void Replicate() override;
    void Disappear() override { GetObject().Destroy(); }

private:
    void Start() override;

    Ref<Object> instance_;
};

}  // namespace velmora::multiplayer
