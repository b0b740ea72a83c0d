#include "commerce/avatars/hand_state_controller.h"

namespace velmora::commerce {

void LocalHandStateController::Start() {
    const auto follow = [this](const Ref<Hand>& hand, const ReactiveProperty<multiplayer::HandState>& state) {
        if (!hand) return;
        multiplayer::FollowHandControls(*hand).Subscribe(following_,
                                                         [state](multiplayer::HandState pose) { state.Set(pose); });
    };
    follow(leftHand, left_);
    follow(rightHand, right_);
}

}  // namespace velmora::commerce
