#pragma once

#include "app_services/api/remote_config.h"
#include "engine/net/network_object.h"
#include "multiplayer/api/match.h"

namespace velmora::multiplayer {

/// The match, as its states see it.
class IMultiplayerMatchController {
public:
    virtual ~IMultiplayerMatchController() = default;

    virtual bool HasTimerEnded() const = 0;
    virtual void GoToState(MultiplayerMatchState state) = 0;
    /// For as many seconds as the remote configuration gives under this key.
    virtual void StartTimerFor(std::string_view id) = 0;
    virtual bool IsSeatedAt(net::PlayerId player, int slot) const = 0;
};

/// A phase of the match. Only the match's authority runs it, and it is left only when its time is up.
class MultiplayerState {
public:
    MultiplayerState(MultiplayerMatchState id, std::string_view timer, MultiplayerMatchState next)
        : id_(id), timer_(timer), next_(next) {}
    virtual ~MultiplayerState() = default;

    MultiplayerState& Initialize(IMultiplayerMatchController& controller);
    MultiplayerMatchState MatchStateId() const { return id_; }
    bool Apply(MultiplayerMatchState currentState) const { return currentState == id_; }

    virtual void OnEnter() { controller_->StartTimerFor(timer_); }
    void UpdateState();
    virtual void OnPlayerLeave(int /*slot*/) {}

protected:
    Ref<IMultiplayerMatchController> controller_;

private:
    MultiplayerMatchState id_;
    std::string_view timer_;
    MultiplayerMatchState next_;
};

/// Waiting, GateClosed, Results and FlightResults: the states that are no more than their timers.
std::vector<MultiplayerState> LocalMultiplayerStates();

void Transfer(net::Archive& archive, PassengersTypeProcessed& tally);
void Transfer(net::Archive& archive, RequestPoints& request);

/// The phase in which passengers are judged. It keeps every seat's tally, also through the phases that follow.
class RoundState final : public net::NetworkBehaviour, public MultiplayerState {
public:
    using Tallies = std::array<multiplayer::PassengersTypeProcessed, SeatCount>;

    RoundState();

    net::Networked<Tallies> PassengersTypeProcessed{*this, {}, [this] { OnUpdateScores(); }};
    net::RemoteCall<RequestPoints> RPCOnReceiveRequestPoints{
        *this, net::CallSources::All, net::CallTargets::StateAuthority,
        [this](const RequestPoints& request, net::PlayerId sender) { Book(request, sender); }};

    void OnEnter() override;
    void OnPlayerLeave(int slot) override { PassengersTypeProcessed.SetAt(slot, Tallies::value_type()); }

private:
    void Spawned() override;
    void Despawned() override { requests_.Clear(); }
    void Book(const RequestPoints& request, net::PlayerId sender);
    void OnUpdateScores();

    CompositeDisposable requests_;
};

}  // namespace velmora::multiplayer
