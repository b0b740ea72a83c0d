#include "passengers/line/line_presenter.h"

#include "multiplayer/api/match_provider.h"
#include "passengers/api/line.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "passengers/line/line_actions.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using waves::WavesProvider;
using waves::WaveType;

/// The stamp, or the bomb, has its moment before the passenger answers.
constexpr auto ReactionDelay = 2s;
constexpr auto PauseBetweenSpawns = 500ms;

}  // namespace

PassengersLinePresenter::PassengersLinePresenter(IPassengersLineView& view) : view_(view) {
    WavesProvider::OnSpawnNewWaveEvent().Subscribe(lifetime_,
                                                   [this](const auto& event) { OnSpawnNewWave(event.waveData); });
    WavesProvider::OnFinishWaveEvent().Subscribe(lifetime_, [this] { EndWave(); });
    WavesProvider::OnClearPassengerLineEvent().Subscribe(
        lifetime_, [] { PassengersLineProvider::PassengersInLineRepository()->Clear(); });
    PassengersLineEventsProvider::OnNewPassengerBeingInspectedEvent().Subscribe(
        lifetime_, [this] { view_.UpdatePassengersSpots(); });
}

void PassengersLinePresenter::OnSpawnNewWave(const waves::WaveData& wave) {
    using round::SentrovaEventsProvider;
    EndWave();

    StampEventsProvider::OnStampEvent().Delay(ReactionDelay).Subscribe(wave_, [this](const OnStampEvent& stamp) {
        WaitForLeave(stamp.isAccepted);
        view_.EvaluatePassenger(stamp.isAccepted);
    });
    SentrovaEventsProvider::OnBombDefusedEvent().Delay(ReactionDelay).Subscribe(wave_, [this] { ArrestTerrorist(); });
    SentrovaEventsProvider::OnBombExplodedEvent().Delay(ReactionDelay).Subscribe(wave_, [this] { OnBombExploded(); });
    SpawnPassengers(wave).Start(wave_);
}

void PassengersLinePresenter::EndWave() {
    wave_.Clear();
    leaveWait_.Clear();
    view_.ClearPassengers();
}

Task<> PassengersLinePresenter::SpawnPassengers(waves::WaveData wave) {
    co_await rx::Timer(wave.IsType(WaveType::SentrovaFTUE) ? SentrovaFTUESpawnDelayTime : 0s);
    BeginWave(wave);
    isSpawning_ = isDeskWaiting_ = true;

    for (const auto& passenger : wave.passengersData) {
        bool hasJoined = false;
        co_await view_.SpawnPassengerWith(passenger).Do([this, passenger, &hasJoined] {
            hasJoined = true;
            PassengersLineProvider::PassengersInLineRepository()->EnqueuePassenger(passenger);
            view_.UpdatePassengersSpots();
        });
        // One whose body could not be put together was passed over: there is nobody to wait for.
        if (!hasJoined) continue;
        co_await rx::Timer(PauseBetweenSpawns);
        if (isDeskWaiting_) AssignNextPassenger();
    }
    isSpawning_ = false;
    // The desk still waits when the last of the wave was passed over, and then nobody else is coming.
    if (isDeskWaiting_ && !wave.passengersData.empty()) AssignNextPassenger();
}

void PassengersLinePresenter::AssignNextPassenger() {
    isDeskWaiting_ = !TryAssignNewPassenger();
    if (isDeskWaiting_ && !isSpawning_)
        WavesProvider::OnFinishWaveEvent().OnNext({WavesProvider::WaveTimeLeft().Value()});
}

void PassengersLinePresenter::OnBombExploded() {
    // Anywhere else an explosion is the end of the game.
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
        wave_, [this] { ArrestTerrorist(); },
        [this] {
            if (WavesProvider::IsBombTraining()) ArrestTerrorist();
        });
}

void PassengersLinePresenter::ArrestTerrorist() {
    WaitForLeave(false);
    view_.EvaluateTerrorist();
}

void PassengersLinePresenter::WaitForLeave(bool isAccepted) {
    leaveWait_.Clear();
    // Once he has left, a later verdict can no longer take his place.
    PassengerProvider::OnPassengerLeaves().Take(1).Subscribe(leaveWait_,
                                                             [this, isAccepted] { SeeOff(isAccepted).Start(wave_); });
}

Task<> PassengersLinePresenter::SeeOff(bool isAccepted) {
    try {
        // He has gone: a clock that runs out while the next one is dressed must not lose his verdict.
        RecordDecision(isAccepted);
        co_await view_.RemoveFirstPassenger();
        AssignNextPassenger();
    } catch (...) {
        Log::Exception(Error::Current());
        RestoreGameOnLeaveActionError(Error::Current());
    }
}

}  // namespace velmora::passengers
