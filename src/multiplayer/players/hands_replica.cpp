#include "multiplayer/players/hands_replica.h"

#include "engine/scene/scenes.h"

namespace velmora::multiplayer {

Observable<HandState> FollowHandControls(const Hand& hand) {
    return rx::AnyOf<float, float, float>(hand.grip, hand.trigger, hand.primary)
        .Select([grip = hand.grip, trigger = hand.trigger, primary = hand.primary] {
            return HandState{grip.Value() > 0, trigger.Value() > 0, primary.Value() > 0};
        })
        .DistinctUntilChanged();
}

void HandStateAnimator::Start() {
    const auto provider = GetObject().GetInParents<IHandStateProvider>();
    if (!provider) return;
    (hand == HandSide::Left ? provider->LeftHand() : provider->RightHand()).Subscribe(*this, [this](HandState state) {
        animator->SetBool("MRPFingers", state.mrp);
        animator->SetBool("Index", state.index);
        animator->SetBool("Thumb", state.thumb);
    });
}

NetworkHandsReplica::Fingers::Fingers(NetworkHandsReplica& replica)
    : Mrp(replica, false, [this] { OnUpdateHandValue(); }),
      Index(replica, false, [this] { OnUpdateHandValue(); }),
      Thumb(replica, false, [this] { OnUpdateHandValue(); }) {}

void NetworkHandsReplica::Fingers::Write(HandState wanted) {
    Mrp.Set(wanted.mrp);
    Index.Set(wanted.index);
    Thumb.Set(wanted.thumb);
}

void NetworkHandsReplica::Spawned() {
    left_.OnUpdateHandValue();
    right_.OnUpdateHandValue();
    if (!HasStateAuthority()) return;
    for (const auto& hand : Scenes::FindComponents<Hand>()) {
        if (hand->side == HandSide::None) continue;
        Fingers& fingers = hand->side == HandSide::Left ? left_ : right_;
        FollowHandControls(*hand).Subscribe(inputs_, [&fingers](HandState state) { fingers.Write(state); });
    }
}

}  // namespace velmora::multiplayer
