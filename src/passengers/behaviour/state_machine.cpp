/*
 * Runs one passenger's behaviour as a table of keyed states, one of them current at a time. Init
 * builds the table and enters its first entry; after that SetState leaves the current state and
 * enters the next, while updates and animation events go to whichever is current. Timers started
 * with After live in the state's visit_, so leaving the state drops them.
 */
#include "passengers/behaviour/state_machine.h"

#include "engine/core/text.h"
#include "foundation/random/random_service.h"
#include "passengers/api/voice.h"

namespace velmora::passengers {

void PassengerState::After(Seconds delay, std::function<void()> action) {
    rx::Timer(delay).Subscribe(visit_, std::move(action));
}

void PassengerState::Say(std::string moment, bool unique) {
    PassengerVoiceProvider::OnGenericAudioRequest().OnNext({std::move(moment), unique});
}

int PassengerState::PlayAnyOf(int variants, std::string_view trigger) {
    const int variant = foundation::RandomProvider::GetRandomService()->Range(0, variants);
    // The index is set before the trigger, so that the transition it starts finds the new variant.
    view_.SetAnimatorInt(animations::Index, variant);
    view_.SetAnimatorTrigger(trigger);
    return variant;
}

const char* PassengerState::WalkingTrigger() const {
    return Passenger().IsMale() ? animations::WalkingMale : animations::WalkingFemale;
}

std::string PassengerStateMachine::KeyOf(std::string_view className) {
    return fmt::format("Velmora.Features.Passenger.Scripts.Presentation.States.{}", className);
}

void PassengerStateMachine::Init(IPassengerView& view, ReactiveProperty<PassengerPosition> position) {
    view_ = &view;
    // CreateStates appends, so the old table has to go first. This also lowers isDestroyed_, which
    // would make SetState below return at once.
    Clean();
    CreateStates({view, *this, std::move(position)});
    SetState(states_.front().first);
}

void PassengerStateMachine::Clean() {
    currentState_ = nullptr;
    states_.clear();
    isDestroyed_ = false;
}

void PassengerStateMachine::OnDestroy() {
    // The flag goes up before the state is left, so a SetState made from its OnExit is ignored.
    if (std::exchange(isDestroyed_, true)) return;
    ExitCurrentState();
    for (auto& [key, state] : states_) state->lasting_.Dispose();
}

void PassengerStateMachine::SetState(std::string_view type) {
    if (isDestroyed_) return;
    Log::Info("[STATE CHANGE] {} -> {}", view_->GetName(), type);

    PassengerState* next = Find(type);
    if (!next) {
        Log::Error("[PassengerStateMachine] State not found: {}]", type);
        return;
    }
    if (next == currentState_) return;
    ExitCurrentState();
    // Set before OnEnter, which may itself call SetState: the nested call then leaves this state
    // and not the former one.
    currentState_ = next;
    next->OnEnter();
}

void PassengerStateMachine::ExitCurrentState() {
    if (!currentState_) return;
    // Listenings end before OnExit, so nothing that OnExit sends can come back to the state
    // through them.
    currentState_->visit_.Clear();
    currentState_->OnExit();
}

IStateWithReturnState& PassengerStateMachine::GetStateWithReturnState(std::string_view type) const {
    return dynamic_cast<IStateWithReturnState&>(Require(type));
}

void PassengerStateMachine::OnUpdate() {
    if (currentState_) currentState_->OnUpdate();
}

void PassengerStateMachine::OnAnimationFinished(std::string_view animationName) {
    if (currentState_) currentState_->OnAnimationEvent(animationName);
}

PassengerState* PassengerStateMachine::Find(std::string_view type) const {
    const auto found =
        std::ranges::find_if(states_, [type](const auto& entry) { return text::Contains(entry.first, type); });
    return found == states_.end() ? nullptr : found->second.get();
}

PassengerState& PassengerStateMachine::Require(std::string_view type) const {
    if (PassengerState* state = Find(type)) return *state;
    throw KeyNotFoundException(fmt::format("A passenger has no state {}", type));
}

}  // namespace velmora::passengers
