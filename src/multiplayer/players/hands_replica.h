/*
 * Joins the networked and the local side of a player's fingers: six networked flags go in, and two
 * reactive hand states come out through IHandStateProvider.
 */
#pragma once

#include "engine/net/network_object.h"
#include "multiplayer/api/hands.h"

namespace velmora::multiplayer {

/// Shares how a player holds his fingers. On his own client it follows his local hand states.
class NetworkHandsReplica final : public net::NetworkBehaviour, public IHandStateProvider {
public:
    // Each flag needs this callback, or its change would not show in the hand states.
    net::Networked<bool> LeftMrp{*this, false, [this] { OnUpdateHandValue(); }};
    net::Networked<bool> LeftIndex{*this, false, [this] { OnUpdateHandValue(); }};
    net::Networked<bool> LeftThumb{*this, false, [this] { OnUpdateHandValue(); }};
    net::Networked<bool> RightMrp{*this, false, [this] { OnUpdateHandValue(); }};
    net::Networked<bool> RightIndex{*this, false, [this] { OnUpdateHandValue(); }};
    net::Networked<bool> RightThumb{*this, false, [this] { OnUpdateHandValue(); }};

    ReactiveProperty<HandState> LeftHand() const override { return leftHand_; }
    ReactiveProperty<HandState> RightHand() const override { return rightHand_; }

private:
    void Spawned() override;
    void Despawned() override { inputs_.Clear(); }
    void OnUpdateHandValue() const;

    // Derived from the flags and overwritten at their changes, so a new pose has to be written to
    // the flags.
    ReactiveProperty<HandState> leftHand_;
    ReactiveProperty<HandState> rightHand_;
    // Filled only on the client with state authority.
    CompositeDisposable inputs_;
};

}  // namespace velmora::multiplayer
