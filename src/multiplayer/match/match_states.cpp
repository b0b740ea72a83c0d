/*
 * Runs a match as a ring of timed phases: Waiting, Round, GateClosed, Results, FlightResults and
 * Waiting again. Entering a state starts its timer on the controller, and UpdateState moves on
 * once that has ended, so Initialize must come before either. The round also books points: a local
 * request goes by remote call to the state authority, which checks it and changes the networked
 * tallies, and their change callback copies them into the snapshot.
 */
#include "multiplayer/match/match_states.h"

#include "engine/core/enum_names.h"
#include "multiplayer/match/match_snapshot.h"

namespace velmora::multiplayer {

using Timers = app_services::RemoteConfigIds;
using enum MultiplayerMatchState;

MultiplayerState& MultiplayerState::Initialize(IMultiplayerMatchController& controller) {
    controller_ = controller;
    return *this;
}

void MultiplayerState::UpdateState() {
    if (controller_->HasTimerEnded()) controller_->GoToState(next_);
}

// Round is absent because RoundState is a networked object with its own overrides, which a vector
// of plain values would slice off. Three of these share one timer key, so changing that setting
// alters all three.
std::vector<MultiplayerState> LocalMultiplayerStates() {
    return {
        {Waiting, Timers::MultiplayerTimerToStartRound, Round},
        {GateClosed, Timers::MultiplayerTimerGateClosed, Results},
        {Results, Timers::MultiplayerTimerToStartRound, FlightResults},
        {FlightResults, Timers::MultiplayerTimerToStartRound, Waiting},
    };
}

// A counter reaches the other clients only if it is listed here.
void Transfer(net::Archive& archive, PassengersTypeProcessed& tally) {
    archive(tally.safePassengers, tally.wantedCriminals, tally.wantedCriminalsWithIllegalItems, tally.illegalItems,
            tally.rejectedSafePassengers, tally.approvedCriminals, tally.bombSuccess, tally.bombFail);
}

void Transfer(net::Archive& archive, RequestPoints& request) { archive(request.slot, request.passengerType); }

RoundState::RoundState() : MultiplayerState(Round, Timers::MultiplayerTimerTotalRound, GateClosed) {}

void RoundState::OnEnter() {
    MultiplayerState::OnEnter();
    // Wiped on entry and not on leaving, so the results phases can still read the last round.
    PassengersTypeProcessed.Set({});
}

void RoundState::Spawned() {
    // Copies what the tallies already hold, so a client that joins mid-round need not wait for the
    // next change.
    OnUpdateScores();
    MultiplayerMatchProvider::GetRequestPoints().Subscribe(
        requests_, [this](const RequestPoints& request) { RPCOnReceiveRequestPoints(request); });
}

void RoundState::Book(const RequestPoints& request, net::PlayerId sender) {
    // A player may book only for the seat he holds, and this is tested before the slot serves as
    // an index. A type without a name is refused here, before Add could throw on it.
    if (!controller_->IsSeatedAt(sender, request.slot) || EnumName(request.passengerType).empty()) {
        return Log::Warning("Player {} asked for points that he cannot have", sender);
    }
    // Add returns a raised copy, so the point counts only once SetAt has written it back.
    PassengersTypeProcessed.SetAt(request.slot, PassengersTypeProcessed.Get()[request.slot].Add(request.passengerType));
}

void RoundState::OnUpdateScores() {
    SetInSnapshot(&MatchStateInformation::passengersTypeProcessed, PassengersTypeProcessed.Get());
}

}  // namespace velmora::multiplayer
