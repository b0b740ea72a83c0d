/*
 * Moves a passenger from his spawn through the queue to the desk, where he greets the officer and
 * then stands ready for items and the stamp. A change of position starts PassengerWalkState, which
 * ends in PassengerWaitingState at a queue spot or in PassengerWaveState at the desk. The greeting
 * runs out into PassengerIdleState, and a refused offer makes a detour through
 * PassengerRejectState and back. A bomb alarm takes him out of the line: to PassengerScaredState
 * from the queue, to PassengerArmsUpState from the desk.
 */
#include "passengers/behaviour/line_states.h"

#include <ranges>

#include "items/api/passenger_items.h"
#include "items/api/scanner.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"

namespace velmora::passengers {
namespace {

using items::PassengerItemsProvider;
using round::SentrovaEventsProvider;

constexpr Seconds BriskWaveTime = 1500ms;
constexpr Seconds LongWaveTime = 2500ms;
/// So that what was thrown at him a moment ago does not fell him twice.
constexpr auto MusclesDelay = 2s;
constexpr auto RejectTime = 2s;

// An ordinary man waves for 1.5 s; a woman, or an eccentric of either sex, takes 2.5 s.
TimedReaction GreetingOf(const waves::PassengerData& passenger) {
    return {.trigger = passenger.IsMale() ? "wavingMale" : "wavingFemale",
            .duration = passenger.IsMale() && !passenger.IsEccentric() ? BriskWaveTime : LongWaveTime,
            .expression = expressions::Happy,
            .voiceMoment = "greetings",
            .isVoiceUnique = true};
}

/// Does as items ask, and turns down offers with the face that `refusalFace` gives.
void ListenToItems(PassengerStateMachine& machine, Owner& owner, std::function<const char*()> refusalFace) {
    PassengerItemsProvider::ItemPassengerStateRequest().Subscribe(
        owner, [&machine](const auto& request) { machine.SetState(request.type); });
    PassengerItemsProvider::ItemPassengerRequestReject().Subscribe(owner, [&machine, refusalFace](const auto& refusal) {
        // Set up before the change of state, since PassengerRejectState uses both values on entry.
        // The face is asked for at each refusal, which lets the idle state count them.
        machine.GetState<PassengerRejectState>().SetUpWith(refusal.audioMoment, refusalFace());
        machine.SetState<PassengerRejectState>();
    });
}

}  // namespace

void PassengerSpawnState::OnEnter() {
    position_.Changes().Subscribe(visit_, [this] { machine_.SetState<PassengerWalkState>(); });
}

void PassengerWalkState::OnEnter() {
    // A new position during a walk switches to a fresh Walk, so the progress is kept in visited_
    // and not in the coroutine.
    position_.SelectSwitch([this](const PassengerPosition& position) { return Walk(position).ToObservable(); })
        .Subscribe(visit_);
}

Task<> PassengerWalkState::Walk(PassengerPosition position) {
    view_.SetAnimatorTrigger(WalkingTrigger());
    // The spots are listed from the front, so he walks them backwards and stops at his own: with
    // spots A, B, C, D and spot 1 he goes D, C, B. Moved up to spot 0 later, he skips those three
    // and walks to A.
    for (const auto& spot : position.walkSpots | std::views::drop(position.spot) | std::views::reverse) {
        if (std::ranges::count(visited_, spot) > 0) continue;
        co_await view_.WalkTo(spot);
        // Noted only on arrival, so a leg that was broken off is walked again.
        visited_.push_back(spot);
    }

    view_.LookToPlayer();
    if (position.spot != PassengerPosition::InspectionSpot) {
        machine_.SetState<PassengerWaitingState>();
        co_return;
    }
    // The voice has to be ready before PassengerWaveState, whose greeting is spoken on entry.
    view_.InitializeVoiceInFront();
    machine_.SetState<PassengerWaveState>();
    view_.TurnOnPuppet();
    view_.EnableStamp();
}

void PassengerWaitingState::OnEnter() {
    // The flag holds for a single stay, as OnExit resets it.
    PlayAnyOf(animations::TotalIdleAnimations, comingFromScared_ ? "scaredToIdle" : animations::StandingIdle);
    Log::Info("Passenger {} started waiting in PassengerWaitingState", view_.GetName());

    position_.Changes().Subscribe(visit_, [this] {
        Log::Info("Passenger {} started walking in PassengerWaitingState", view_.GetName());
        machine_.SetState<PassengerWalkState>();
    });
    SentrovaEventsProvider::OnBombStartedEvent().Subscribe(visit_, [this] {
        SayOfBomb(BombVoiceConstants::BombRevealed);
        machine_.SetState(PassengerStateMachine::KeyOf("PassengerScaredState"));
    });
}

// The greeting is fixed when the state is built, so the passenger's data must be there by then.
PassengerWaveState::PassengerWaveState(const StateContext& context)
    : PassengerReactionState(context, GreetingOf(*context.view.PassengerData())) {}

void PassengerWaveState::OnEnter() {
    PassengerProvider::OnPassengerReachInspectionEvent().OnNext({view_.PassengerData()});
    ListenToItems(machine_, listening_, [] { return expressions::Angry; });
    // Drops the item subscriptions but not the greeting's timer, so he still finishes his wave and
    // moves on to the idle state.
    StampEventsProvider::OnStampEvent().Subscribe(listening_, [this] { listening_.Clear(); });
    view_.EnableInteractions(true);
    PassengerReactionState::OnEnter();
}

void PassengerWaveState::OnExit() {
    listening_.Clear();
    view_.EnableInteractions(false);
    PassengerReactionState::OnExit();
}

void PassengerIdleState::OnEnter() {
    items::ScannerProvider::OnScannerGrabEvent().Subscribe(visit_,
                                                           [this](const auto& wand) { TakePose(wand.isGrabbed); });
    After(MusclesDelay, [this] { view_.EnableMusclesAs(true); });
    // The first refusal here gets an angry face, and later ones make him swear. The count has to
    // survive the stay, because every refusal leaves this state and comes back to it. Refusals
    // during the greeting are not counted.
    ListenToItems(machine_, visit_,
                  [this] { return ++rejectionCount_ == 1 ? expressions::Angry : expressions::Swear; });

    StampEventsProvider::OnStampEvent().Subscribe(visit_, [this](const OnStampEvent& stamp) {
        // A verdict ends his reactions at the desk, with one exception: a denied bomb carrier
        // keeps them. An accepted carrier, or a denied passenger without a bomb, loses the whole
        // set.
        if (stamp.isAccepted || !Passenger().IsCarryItemABomb()) visit_.Clear();
    });
    SentrovaEventsProvider::OnBombStartedEvent().Subscribe(visit_, [this] {
        SayOfBomb(BombVoiceConstants::TerrorDiscovered);
        machine_.SetState(PassengerStateMachine::KeyOf("PassengerArmsUpState"));
    });
    view_.EnableInteractions(true);
}

void PassengerIdleState::TakePose(bool isBeingScanned) {
    if (!view_.IsAlive()) return;
    if (isBeingScanned) {
        // Being scanned comes before the fixed pose, which in turn replaces the random choice once
        // SetAnimationIndex has been called.
        PlayAnyOf(animations::TotalTPoseAnimations, animations::TPoseIdle);
    } else if (fixedAnimationIndex_) {
        // The index goes first, because the trigger after it picks its variant by that number.
        view_.SetAnimatorInt(animations::Index, *fixedAnimationIndex_);
        view_.SetAnimatorTrigger(animations::StandingIdle);
    } else {
        PlayAnyOf(animations::TotalIdleAnimations, animations::StandingIdle);
    }
}

void PassengerRejectState::SetUpWith(std::string audioMoment, std::string expressionTrigger) {
    audioMoment_ = std::move(audioMoment);
    expressionTrigger_ = std::move(expressionTrigger);
}

void PassengerRejectState::OnEnter() {
    view_.SetExpression(expressionTrigger_);
    view_.SetAnimatorTrigger("dismiss");
    Say(audioMoment_, true);
    After(RejectTime, [this] { machine_.SetState<PassengerIdleState>(); });
}

}  // namespace velmora::passengers
