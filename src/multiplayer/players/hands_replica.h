#pragma once

#include "engine/net/network_object.h"
#include "multiplayer/api/hands.h"

namespace velmora::multiplayer {

/// Shares how a player holds his fingers. On his own client it reads the hands of the rig.
class NetworkHandsReplica final : public net::NetworkBehaviour, public IHandStateProvider {
public:
    ReactiveProperty<HandState> LeftHand() const override { return left_.state; }
    ReactiveProperty<HandState> RightHand() const override { return right_.state; }

private:
    struct Fingers {
        explicit Fingers(NetworkHandsReplica& replica);
        void Write(HandState wanted);
        void OnUpdateHandValue() const { state.Set({Mrp.Get(), Index.Get(), Thumb.Get()}); }

        net::Networked<bool> Mrp, Index, Thumb;
        ReactiveProperty<HandState> state;
    };

    void Spawned() override;
    void Despawned() override { inputs_.Clear(); }

    Fingers left_{*this};
    Fingers right_{*this};
    CompositeDisposable inputs_;
};

}  // namespace velmora::multiplayer
