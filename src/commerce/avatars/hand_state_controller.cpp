/*
 * Ties six controller actions to the fingers of two hands through one table, whose rows pair an
 * action with a hand's property and the field it sets; performing the action closes, cancelling it
 * opens.
 */
#include "commerce/avatars/hand_state_controller.h"

namespace velmora::commerce {

void LocalHandStateController::Start() {
    using multiplayer::HandState;
    struct Binding {
        const InputAction& action;
        const ReactiveProperty<HandState>& hand;
        bool HandState::* finger;
    };
    const Binding bindings[]{
        {leftControllerActionGrip, left_, &HandState::mrp},
        {leftControllerActionTrigger, left_, &HandState::index},
        {leftControllerActionPrimary, left_, &HandState::thumb},
        {rightControllerActionGrip, right_, &HandState::mrp},
        {rightControllerActionTrigger, right_, &HandState::index},
        {rightControllerActionPrimary, right_, &HandState::thumb},
    };
    for (const auto& [action, hand, finger] : bindings) {
        // Each control moves its own fingers and leaves the hand's others as they are.
        const auto close = [hand, finger](bool closed) {
            // With the grip held, pulling the trigger reads mrp true and index false, sets index
            // alone, and publishes both as true.
            HandState state = hand.Value();
            state.*finger = closed;
            hand.Set(state);
        };
        action.OnPerformed().Subscribe(registrations_, [close] { close(true); });
        action.OnCanceled().Subscribe(registrations_, [close] { close(false); });
    }
}

}  // namespace velmora::commerce
