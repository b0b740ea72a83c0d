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

void NetworkHandsReplica::OnUpdateHandValue() const {
    leftHand_.Set({LeftMrp.Get(), LeftIndex.Get(), LeftThumb.Get()});
    rightHand_.Set({RightMrp.Get(), RightIndex.Get(), RightThumb.Get()});
}

void NetworkHandsReplica::Spawned() {
    OnUpdateHandValue();
    if (!HasStateAuthority()) return;
    for (const auto& hand : Scenes::FindComponents<Hand>()) {
        if (hand->side == HandSide::None) continue;
        const bool left = hand->side == HandSide::Left;
        auto& mrp = left ? LeftMrp : RightMrp;
        auto& index = left ? LeftIndex : RightIndex;
        auto& thumb = left ? LeftThumb : RightThumb;
        FollowHandControls(*hand).Subscribe(inputs_, [&mrp, &index, &thumb](HandState state) {
            mrp.Set(state.mrp);
            index.Set(state.index);
            thumb.Set(state.thumb);
        });
    }
}

}  // namespace velmora::multiplayer
