#pragma once

#include "engine/net/network_runner.h"
#include "multiplayer/match/match_states.h"

namespace velmora::multiplayer {

/// Carries the match. Its authority seats the players and runs the phases; every peer follows, and tells the rest of
/// its game.
class MultiplayerMatchController final : public net::NetworkBehaviour, public IMultiplayerMatchController {
public:
    using Username = net::NetworkString<64>;

    static constexpr int MaximumPlayers = SeatCount;
    static constexpr int EmptySlotValue = -1;

    std::array<Ref<Object>, SeatCount> spawnPositions;
    std::vector<MultiplayerState> localStates = LocalMultiplayerStates();
    std::vector<Ref<MultiplayerState>> networkStates;

    net::Networked<std::array<Username, SeatCount>> Usernames{*this, {}, [this] { OnChangeUsernames(); }};
    net::Networked<std::array<int, SeatCount>> PlayersSlots{
        *this, {EmptySlotValue, EmptySlotValue, EmptySlotValue}, [this] { OnChangePlayerSlots(); }};
    net::Networked<net::TickTimer> CurrentTimer{*this};
    net::Networked<MultiplayerMatchState> State{*this, MultiplayerMatchState::Waiting, [this] { OnChangeState(); }};

    net::RemoteCall<Username> RPC_RequestPosition{
        *this, net::CallSources::All, net::CallTargets::StateAuthority,
        [this](const Username& username, net::PlayerId sender) { Seat(sender, username); }};
    net::RemoteCall<int, int> RPC_ConfirmPosition{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                                  [this](int slot, int playerId) { TakeSeat(slot, playerId); }};

    bool HasTimerEnded() const override { return CurrentTimer.Get().Expired(Runner()); }
    void GoToState(MultiplayerMatchState state) override;
    void StartTimerFor(std::string_view id) override;
    bool IsSeatedAt(net::PlayerId player, int slot) const override;

private:
    void Spawned() override;
    void Despawned() override;
    void StateAuthorityChanged() override;
    void Update() override;

    /// NoSeat when no seat holds this value.
    int SeatOf(int playerId) const;
    void AskForSeat();
    void Seat(net::PlayerId player, const Username& username);
    void TakeSeat(int slot, int playerId);
    void FreeSeatOf(int playerId);

    void OnChangeUsernames();
    void OnChangePlayerSlots();
    void OnChangeState();
    /// The last phase that made sense, when a peer has written one that does not.
    MultiplayerMatchState Phase() const;
    void PublishSecondsLeft();
    void DriveWaves();

    std::map<MultiplayerMatchState, MultiplayerState*> states_;
    bool isSeated_ = false;
    CompositeDisposable session_;
    CompositeDisposable finishWavePulse_;
};

/// Tells the match who has left the session of the runner on its object.
class ReportPlayerLeft final : public Component {
    void OnCreated() override;
};

}  // namespace velmora::multiplayer
