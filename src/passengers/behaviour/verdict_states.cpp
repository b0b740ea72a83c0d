/*
 * Plays out the verdict on a passenger: he walks to the plane, goes to detention, or refuses to
 * move until something makes him. The leaving states share OnEnter, which turns off the puppet and
 * reports to the bingo before TakeLeave picks voice, face and gesture and ends in WalkOut. The
 * stubborn state hands over to one of the two detention states, directly after a fall or by way of
 * a reaction.
 */
#include "passengers/behaviour/verdict_states.h"

#include "foundation/random/random_service.h"
#include "items/api/passenger_items.h"
#include "passengers/api/passenger_events.h"
#include "round/api/bingo.h"

namespace velmora::passengers {
namespace {

using items::PassengerStateNames;

/// What he says as he gives in to each reaction.
const std::map<std::string_view, std::string> AudioMomentForStateRequest{
    {PassengerStateNames::Taser, "intimidation_accepted_taser"},
    {PassengerStateNames::Pepper, "intimidation_accepted_pepper"},
    {PassengerStateNames::Burnt, "intimidation_accepted_flamethrower"},
    {PassengerStateNames::Woodoo, "intimidation_accepted_voodoo"},
    {PassengerStateNames::Fireworks, "intimidation_accepted_werewolf"},
};

}  // namespace

void PassengerLeaveState::OnEnter() {
    view_.Resurrect();
    view_.TurnOffPuppet();
    round::BingoWaveProvider::SendBingoMissedScan()->Execute(Passenger().hasBingoItem, Passenger().IsEccentric(),
                                                             view_.BingoMarked());
    TakeLeave();
}

void PassengerLeaveState::WalkOut(std::string_view trigger, const Observable<Unit>& walk) {
    view_.SetAnimatorTrigger(trigger);
    // Bound to visit_, so he is disposed only if he is still in this state when the walk ends.
    walk.Subscribe(visit_, [this] { view_.DisposePassenger(); });
    PassengerProvider::OnPassengerLeaves().OnNext();
}

void PassengerLeaveToPlaneState::TakeLeave() {
    Say("approved");
    view_.SetExpression(expressions::Happy);
    PlayAnyOf(animations::TotalIdleAnimations, "accepted");
    After(PassengerConstants::AcceptedFeedbackSeconds, [this] { WalkOut(WalkingTrigger(), view_.WalkToPlane()); });
}

void PassengerLeaveToDetentionState::TakeLeave() {
    if (!withHandsUp_) Say("disapproved");
    // Variant 1 is the protest: unless the separate draw below makes him angry, it gives the
    // Annoying face, and another variant gives the Sad one.
    const bool protests =
        PlayAnyOf(animations::TotalRejectedAnimations, withHandsUp_ ? "killGesture" : "rejected") == 1;
    const bool isAngry = foundation::RandomProvider::GetRandomService()->Range(0, 2) == 0;
    view_.SetExpression(isAngry ? expressions::Angry : protests ? expressions::Annoying : expressions::Sad);

    // withHandsUp_ is read again when the timer fires, so it has to be set before the state is
    // entered and left alone until he walks.
    After(withHandsUp_ ? PassengerConstants::KillYouSeconds : PassengerConstants::LeaveFeedbackSeconds, [this] {
        WalkOut(withHandsUp_ ? "walkingTerroristHandsUp" : WalkingTrigger(), view_.WalkToDetentionRoom());
    });
}

void PassengerLeaveToDetentionImmediatelyState::TakeLeave() {
    Say(moment_);
    WalkOut(WalkingTrigger(), view_.WalkToDetentionRoom());
}

void PassengerStubbornState::OnEnter() {
    view_.EnableInteractions(true);
    view_.EnableMusclesAs(true);
    view_.SetAnimatorTrigger("rejectedAngry");
    view_.SetExpression(expressions::Angry);
    Say("rejected_angry");

    view_.OnPassengerWakeUp().Subscribe(visit_, [this] { machine_.SetState<PassengerLeaveToDetentionState>(); });
    items::PassengerItemsProvider::OnPassengerIntimidationStateRequestEvent().Subscribe(
        visit_, [this](const auto& request) { GiveIn(request.type); });
}

void PassengerStubbornState::GiveIn(const std::string& reaction) {
    using Leaving = PassengerLeaveToDetentionImmediatelyState;
    // Both states are prepared before SetState, since the reaction may need its return state once
    // entered. For Pepper, the leaving state gets "intimidation_accepted_pepper", the pepper state
    // gets the leaving state's name, and only then does it start. A reaction that the map lacks
    // throws std::out_of_range here, before anything has changed.
    machine_.GetState<Leaving>().SetAudioMoment(AudioMomentForStateRequest.at(reaction));
    machine_.GetStateWithReturnState(reaction).SetReturnState(Leaving::Name);
    machine_.SetState(reaction);
}

// Sent however the state is left, after a fall or at teardown too.
void PassengerStubbornState::OnExit() { PassengerProvider::OnPassengerIntimidated().OnNext(); }

}  // namespace velmora::passengers
