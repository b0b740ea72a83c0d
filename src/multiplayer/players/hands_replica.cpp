/*
 * Carries finger poses from a player's own hands to the animators of his replica. On the client
 * with state authority the local hands write six networked flags, whose change callbacks rebuild
 * both hand states, and each HandStateAnimator passes one of these on to its animator.
 */
#include "multiplayer/players/hands_replica.h"

#include "commerce/avatars/hand_state_controller.h"
#include "engine/scene/scenes.h"

namespace velmora::multiplayer {

void HandStateAnimator::Start() {
    const auto provider = GetObject().GetInParents<IHandStateProvider>();
    // Without a provider among its parents the animator is left alone.
    if (!provider) return;
    (hand == HandSide::Left ? provider->LeftHand() : provider->RightHand()).Subscribe(*this, [this](HandState state) {
        animator->SetBool("MRPFingers", state.mrp);
        animator->SetBool("Index", state.index);
        animator->SetBool("Thumb", state.thumb);
    });
}

void NetworkHandsReplica::OnUpdateHandValue() const {
    leftHand_.Set({LeftMrp.Get(), LeftIndex.Get(), LeftThumb.Get()});
    rightHand_.Set({RightMrp.Get(), RightIndex.Get(), RightThumb.Get()});
}

void NetworkHandsReplica::Spawned() {
    // Publishes what the flags already hold, for a replica that appears after the fingers last
    // moved.
    OnUpdateHandValue();
    if (!HasStateAuthority()) return;
    // The player's own hands say how he holds his fingers.
    const auto local = Scenes::FindComponent<commerce::LocalHandStateController>();
    if (!local) return;
    const auto share = [this](const ReactiveProperty<HandState>& hand, net::Networked<bool>& mrp,
                              net::Networked<bool>& index, net::Networked<bool>& thumb) {
        // The flags are held by reference, so these subscriptions must not outlive the replica;
        // Despawned clears them.
        hand.Subscribe(inputs_, [&mrp, &index, &thumb](HandState state) {
            mrp.Set(state.mrp);
            index.Set(state.index);
            thumb.Set(state.thumb);
        });
    };
    share(local->LeftHand(), LeftMrp, LeftIndex, LeftThumb);
    share(local->RightHand(), RightMrp, RightIndex, RightThumb);
}

}  // namespace velmora::multiplayer
