/*
 * Keeps the seats, the phase and the timer of a match in networked fields and passes them on to
 * the rest of the game. A peer asks for a seat by remote call, the state authority writes it into
 * PlayersSlots, and the confirmation goes to all peers, where TakeSeat acts on the one it names.
 * Only the authority updates phases; the others follow through the change callbacks, which fill
 * the snapshot and drive the waves. Spawned must register the states before a phase is entered,
 * and Despawned undoes what the session set up.
 */
#include "multiplayer/match/match_controller.h"

#include "backend/api/user_login.h"
#include "engine/core/enum_names.h"
#include "multiplayer/match/match_rewards.h"
#include "multiplayer/match/match_snapshot.h"
#include "multiplayer/voice/player_lists.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

using waves::WavesProvider;
using enum MultiplayerMatchState;

constexpr auto FinishWavePeriod = 5s;

}  // namespace

void MultiplayerMatchController::GoToState(MultiplayerMatchState state) {
    // State is set first so that OnEnter already sees the new phase. A phase without a registered
    // state makes at() throw.
    State.Set(state);
    states_.at(state)->OnEnter();
}

void MultiplayerMatchController::StartTimerFor(std::string_view id) {
    // The id names a remote value in whole seconds: 30 gives a timer of 30 seconds. The timer is
    // networked, so the peers count down the same one.
    const int seconds = app_services::RemoteConfigProvider::GetRemoteConfigService()->GetIntConfig(id);
    CurrentTimer.Set(net::TickTimer::CreateFromSeconds(Runner(), 1s * seconds));
}

bool MultiplayerMatchController::IsSeatedAt(net::PlayerId player, int slot) const {
    // The range check has to come first, since it guards the index.
    return IsSeat(slot) && PlayersSlots.Get()[slot] == player;
}

void MultiplayerMatchController::Spawned() {
    // The map holds bare pointers, so the states must stay where they are while it is in use.
    // Network states go in second and replace a local state with the same id.
    for (auto& state : localStates) states_[state.MatchStateId()] = &state.Initialize(*this);
    for (const auto& state : networkStates) states_[state->MatchStateId()] = &state->Initialize(*this);
    // Called by hand so that the snapshot starts with the values found at spawn, instead of
    // waiting for the next change.
    OnChangeUsernames();
    OnChangePlayerSlots();
    PublishSecondsLeft();
    MultiplayerMatchProvider::CurrentMultiplayerState().Set({Phase()});
    // A local player who already holds a seat needs no second request or set of subscriptions.
    if (SeatOf(Runner().LocalPlayer()) != NoSeat) return;

    MultiplayerMatchProvider::OnPlayerDespawnedFromMatch().Subscribe(
        session_, [this](const OnPlayerDespawnedFromMatch& left) { FreeSeatOf(left.playerId); });
    WhenPhaseIs(Results).Subscribe(session_, [] { SettleLocalSeat(Snapshot().Value()); });
    if (HasStateAuthority()) GoToState(Waiting);
    // The phase found at spawn goes through the same steps as a later change, analytics included.
    // The waves still wait, as nobody is seated here until TakeSeat.
    OnChangeState();
    AskForSeat();
}

void MultiplayerMatchController::Despawned() {
    // Subscriptions go first, so that the resets below do not reach them.
    session_.Clear();
    finishWavePulse_.Clear();
    isSeated_ = false;
    WavesProvider::GetMultiplayerWaveSpawner()->Dispose();
    WavesProvider::MultiplayerGameState().Set({});
    MultiplayerMatchProvider::CurrentMultiplayerState().Set({});
    Snapshot().Set({});
}

void MultiplayerMatchController::StateAuthorityChanged() {
    if (HasStateAuthority()) {
        // The loop runs over a copy because announcing a departure leads to FreeSeatOf, which
        // writes PlayersSlots. A new authority has to look for absent players itself, since
        // FreeSeatOf ignored departures while this peer had no authority.
        for (const int player : std::array(PlayersSlots.Get())) {
            if (std::ranges::count(Runner().ActivePlayers(), player) == 0)
                MultiplayerMatchProvider::OnPlayerDespawnedFromMatch().OnNext({player});
        }
    }
    // The request may have gone to the one who left.
    if (!isSeated_) AskForSeat();
}

void MultiplayerMatchController::Update() {
    if (!IsSpawned()) return;
    PublishSecondsLeft();
    // Every peer publishes the countdown, but only the authority lets the phase advance.
    if (HasStateAuthority()) states_.at(Phase())->UpdateState();
}

int MultiplayerMatchController::SeatOf(int playerId) const {
    const auto& players = PlayersSlots.Get();
    const auto found = std::ranges::find(players, playerId);
    // The first match wins, so asking for EmptySlotValue finds the lowest free seat: {7, -1, -1}
    // gives 1.
    return found == players.end() ? NoSeat : int(found - players.begin());
}

void MultiplayerMatchController::AskForSeat() {
    // Each credential that arrives sends a request. Repeats do no harm, since Seat confirms the
    // seat already held.
    backend::UserLoginProvider::LoggedInUserService()->GetUserCredential().Subscribe(
        session_, [this](const backend::UserCredential& user) { RPC_RequestPosition(user.displayName); });
}

void MultiplayerMatchController::Seat(net::PlayerId player, const Username& username) {
    // A player who is already seated keeps his slot and is only confirmed again. When no seat is
    // free the request gets no answer.
    int slot = SeatOf(player);
    if (slot == NoSeat) {
        slot = SeatOf(EmptySlotValue);
        if (slot == NoSeat) return;
        Usernames.SetAt(slot, username);
        PlayersSlots.SetAt(slot, player);
    }
    RPC_ConfirmPosition(slot, player);
}

void MultiplayerMatchController::TakeSeat(int slot, int playerId) {
    // The confirmation reaches all peers, so the others drop it here. A repeated one is dropped
    // too, or the bomb events below would be booked twice.
    if (playerId != Runner().LocalPlayer() || isSeated_) return;
    // Checked before isSeated_ is set, so a bad slot leaves the player free to ask again and never
    // indexes spawnPositions.
    if (!IsSeat(slot)) return Log::Warning("The match confirmed seat {}, which it does not have", slot);
    isSeated_ = true;
    SetInSnapshot(&MatchStateInformation::localPlayerSlot, slot);
    MultiplayerMatchProvider::GetMultiplayerPlayerSlotRepository()->Set(slot);

    const auto book = [slot](PassengerPointsType type) {
        return [=] { MultiplayerMatchProvider::GetRequestPoints().OnNext({slot, type}); };
    };
    round::SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(session_, book(PassengerPointsType::BombFail));
    round::SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(session_, book(PassengerPointsType::BombSuccess));

    // Announced after the snapshot and the repository have the slot, so listeners can already read
    // it there.
    MultiplayerMatchProvider::OnConfirmPosition().Finish({spawnPositions[slot]->Position(), slot});
    DriveWaves();
}

void MultiplayerMatchController::FreeSeatOf(int playerId) {
    if (!HasStateAuthority()) return;
    for (int slot = 0; slot < MaximumPlayers; ++slot) {
        if (!IsSeatedAt(playerId, slot)) continue;
        // The states hear of the departure while the seat still holds its player and name; only
        // then is it emptied.
        for (const auto& [id, state] : states_) state->OnPlayerLeave(slot);
        PlayersSlots.SetAt(slot, EmptySlotValue);
        Usernames.SetAt(slot, Username());
    }
}

void MultiplayerMatchController::OnChangeUsernames() {
    std::array<std::string, SeatCount> names;
    for (int slot = 0; slot < MaximumPlayers; ++slot) names[slot] = ListableName(Usernames.Get()[slot].Value());
    SetInSnapshot(&MatchStateInformation::players, names);
}

void MultiplayerMatchController::OnChangePlayerSlots() {
    SetInSnapshot(&MatchStateInformation::playerSlots, PlayersSlots.Get());
}

void MultiplayerMatchController::OnChangeState() {
    // The two differ when State holds a value without a name. Nothing is driven or published from
    // such a value.
    if (Phase() != State.Get()) return Log::Warning("The match has no phase {}", int(State.Get()));
    DriveWaves();
    PublishSecondsLeft();
    MultiplayerMatchProvider::CurrentMultiplayerState().Set({Phase()});
    SendNewStateEvent(Phase(), HasStateAuthority());
}

MultiplayerMatchState MultiplayerMatchController::Phase() const {
    return EnumName(State.Get()).empty() ? CurrentPhase() : State.Get();
}

void MultiplayerMatchController::PublishSecondsLeft() {
    // A timer with no remaining time to give counts as 0.
    SetInSnapshot(&MatchStateInformation::secondsLeft,
                  int(CurrentTimer.Get().RemainingTime(Runner()).value_or(0s).count()));
}

void MultiplayerMatchController::DriveWaves() {
    // Until then no line is listening, and the wave would be lost.
    if (!isSeated_) return;
    // Round prepares and spawns waves, Waiting only prepares them, and any other phase does
    // neither and sends finish-wave events instead.
    const bool spawnWaves = Phase() == Round;
    const bool prepareWaves = spawnWaves || Phase() == Waiting;

    // The old pulse is stopped before each decision, so it cannot run on into a phase with waves
    // or run twice.
    finishWavePulse_.Clear();
    WavesProvider::MultiplayerGameState().Set({prepareWaves, spawnWaves});
    WavesProvider::GetMultiplayerWaveSpawner()->Update(prepareWaves, spawnWaves);
    if (prepareWaves) return;
    // The first event goes out at once, and then one follows every period until the pulse is
    // cleared.
    rx::Interval(FinishWavePeriod).StartWith(0).Subscribe(finishWavePulse_, [] {
        WavesProvider::OnFinishWaveEvent().OnNext({});
    });
}

void ReportPlayerLeft::OnCreated() {
    // The event is raised on every peer that has this component; FreeSeatOf lets only the
    // authority act on it.
    GetObject().Get<net::NetworkRunner>()->OnPlayerLeft().Subscribe(
        *this, [](net::PlayerId player) { MultiplayerMatchProvider::OnPlayerDespawnedFromMatch().OnNext({player}); });
}

}  // namespace velmora::multiplayer
