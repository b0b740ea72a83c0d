/*
 * Carries a run from its clean start through waves until a defeat. Each wave is built, played,
 * closed, sent off and reported, and the leaderboard then leads to the next flight after a victory
 * or to a reloaded scene after a defeat. The states pass nothing to each other directly: they
 * share the wave clock and the end condition in the score repository, which several of them read
 * to choose the way on. That repository must therefore keep its content until the leaderboard
 * state has been entered.
 */
#include "round/states/core_states.h"

#include "engine/assets/assets.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/lobby.h"
#include "passengers/api/line.h"
#include "round/api/bomb.h"
#include "round/api/environment.h"
#include "round/api/progression.h"
#include "round/api/tutorial.h"
#include "round/environment/scenery_views.h"
#include "round/rules/game_rules_constants.h"
#include "round/rules/game_rules_provider.h"
#include "round/scoring/scoring_service.h"
#include "round/screens/screen_names.h"
#include "round/states/bomb_states.h"
#include "round/tutorial/sentrova_tutorial_states.h"
#include "round/tutorial/tutorial_states.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using waves::WavesProvider;
using waves::WaveType;
using enum waves::WaveEndCondition;

waves::WaveEndCondition EndCondition() { return WavesProvider::WaveScoreRepository()->GetWaveEndCondition(); }

}  // namespace

void InitializationState::OnEnter() {
    ScoringProvider::GetScoringService()->Reset();
    WavesProvider::GetWaveService()->SetCurrentWave({});
    WavesProvider::WaveScoreRepository()->Reset();
    passengers::PassengersLineProvider::PassengersInLineRepository()->Clear();
    // Enters the next state before it returns, so the clearing above has to be finished by now.
    TransitionTo<SpawnNewWaveState>();
}

void SpawnNewWaveState::OnEnter() {
    EnvironmentProvider::EnvironmentEventSubject().OnNext(EnvironmentEvent::InitBoarding);
    WavesProvider::CriminalFailedRepository()->Clear();
    // The pictures and photos that the waves before made and nothing shows any more go, so a long game keeps only
    // what its current waves use.
    Assets::UnloadUnused();

    const auto isCompleted = FTUEProvider::GetCheckFTUECompleted();
    // The board comes on as soon as the wave is built, and the delay then holds back the clock and
    // the transition. Both belong to the visit.
    WavesProvider::CreateNewWave()
        ->Execute(isCompleted->Execute(FtueType::BasicMechanics), isCompleted->Execute(FtueType::Sentrova))
        .Do([this] { TurnScreenOn(ScreenNames::BeginShortly); })
        .Delay(GameRulesConstants::WaveIntroSeconds)
        .Subscribe(Visit(), [this](const waves::WaveData& wave) {
            // The time allowed depends on how many passengers the wave has. It is set before the
            // transition, because the next state starts to use the clock on entry.
            const auto duration =
                WavesProvider::WaveConfigurationRepository()->GetSeconds(int(wave.passengersData.size()));
            WavesProvider::WaveTimeLeft().Set(waves::WaveTimeLeft(duration));

            if (wave.IsType(WaveType::BaseMechanicsFTUE)) return TransitionTo<FTUEFirstPassengerState>();
            if (wave.IsType(WaveType::SentrovaFTUE)) return TransitionTo<SentrovaFTUEFirstPassengerState>();
            TransitionTo<PassengersEvaluationState>();
        });
}

void PassengersEvaluationState::OnEnter() {
    TurnScreenOn(ScreenNames::NowBoarding);
    // The clock is not reset here, so a return from the bomb state goes on with the time that is
    // left.
    OnTimePassed().Subscribe(Visit(), RunWaveClock);
    // First ends after one match, so the board is turned on once and not at every step of the last
    // minute.
    WavesProvider::WaveTimeLeft()
        .First([](waves::WaveTimeLeft clock) { return clock.LessThanAMinute(); })
        .Subscribe(Visit(), [this] { TurnScreenOn(ScreenNames::FinalCall); });
    TransitionOn<BoardingCloseState>(WavesProvider::OnFinishWaveEvent());
    TransitionOn<BombMiniGameState>(SentrovaEventsProvider::OnBombStartedEvent());
}

void BoardingCloseState::OnEnter() {
    TurnScreenOn(ScreenNames::BoardingClose);
    // The action runs at once, and the announcement time counts from its result.
    TransitionOn<DispatchPlaneState>(
        GameRulesProvider::EndWaveAction()->Execute().Delay(GameRulesConstants::BoardingCloseAnnouncementSeconds));
}

void DispatchPlaneState::OnEnter() {
    const auto music = GameRulesProvider::MusicController();
    const auto scenery = EnvironmentProvider::EnvironmentEventSubject();
    if (EndCondition() == DefeatByCriminalApproved) {
        music->PlayDefeatExplosionMusic();
        scenery.OnNext(EnvironmentEvent::FlyAboutToExplode);
        // The view is optional; without it the explosion has only its music and scenery.
        if (windows_) windows_->Explode();
    } else {
        // Running out of time and rejecting a passenger also let the plane fly away, but to the
        // defeat music.
        EndCondition() == Victory ? music->PlayVictoryMusic() : music->PlayDefeatMusic();
        scenery.OnNext(EnvironmentEvent::FlyAway);
    }
    TransitionAfter<WaveResultFeedbackState>(GameRulesConstants::PlaneDispatchFeedbackSeconds);
}

void WaveResultFeedbackState::OnEnter() {
    constexpr auto Wait = GameRulesConstants::WaveResultFeedbackSeconds;
    // Picks the board and the way on. A defeat by a rejected passenger, for example, goes through
    // the progression board, the missed flight and the leaderboard to the end of the run. A new
    // end condition needs its own case, as without one nothing would lead out of this state.
    switch (EndCondition()) {
        case Victory: TurnScreenOn(ScreenNames::MissionCompleted); return TransitionAfter<WaveProgressionState>(Wait);
        case TimeUp: TurnScreenOn(ScreenNames::TimesUp); return TransitionAfter<ShowLeaderboardState>(Wait);
        case DefeatByCriminalApproved:
            TurnScreenOn(ScreenNames::PlaneExploded);
            return TransitionAfter<DudivizaBreachState>(Wait);
        case DefeatByPassengerRejected:
            TurnScreenOn(ScreenNames::TimesUp);
            return TransitionAfter<WaveProgressionState>(Wait);
        // BombExplodedState sets this condition and reloads the scene itself, without passing
        // through the closing and dispatch states.
        case DefeatByBombExploded: throw InvalidOperationException("A run that ends in an explosion has no departure");
    }
}

void WaveProgressionState::OnEnter() {
    TurnScreenOn(ScreenNames::WaveProgression);
    // No timer backs this up: the round waits here until the progression board reports that it has
    // finished.
    const auto finished = WavesProgressionProvider::OnProgressionNotificationFinished();
    EndCondition() == Victory ? TransitionOn<ShowLeaderboardState>(finished)
                              : TransitionOn<FlightMissedState>(finished);
}

void DudivizaBreachState::OnEnter() {
    TurnScreenOn(ScreenNames::DudivizaBreach);
    TransitionAfter<ShowLeaderboardState>(GameRulesConstants::DudivizaBreachFeedbackSeconds);
}

void FlightMissedState::OnEnter() {
    TurnScreenOn(ScreenNames::MissFlight);
    TransitionAfter<ShowLeaderboardState>(GameRulesConstants::FlightMissedFeedbackSeconds);
}

void ShowLeaderboardState::OnEnter() {
    constexpr auto Wait = GameRulesConstants::LeaderboardSeconds;
    TurnScreenOn(ScreenNames::Leaderboard);
    // Only a victory goes on to another wave; every other ending closes the run.
    EndCondition() == Victory ? TransitionAfter<NextFlightState>(Wait) : TransitionAfter<GameOverState>(Wait);
}

void NextFlightState::OnEnter() {
    GameRulesProvider::MusicController()->StartGameMusic();
    // Safe for the choice of route only at this point, since the leaderboard state has already
    // read the end condition.
    WavesProvider::WaveScoreRepository()->Reset();
    TurnScreenOn(ScreenNames::NextFlight);
    TransitionAfter<SpawnNewWaveState>(GameRulesConstants::NextFlightWaitSeconds);
}

void GameOverState::OnEnter() {
    multiplayer::LobbyProvider::GetComesFromDefeatRepository()->Set(true);
    const bool exploded = EndCondition() == DefeatByCriminalApproved || EndCondition() == DefeatByBombExploded;
    TurnScreenOn(exploded ? ScreenNames::ResetGame : ScreenNames::ResetGameWithoutExplosion);

    rx::Timer(GameRulesConstants::ResetGameWaitSeconds).Subscribe(Visit(), [] {
        // The mode is read when the wait is over, and it decides both the scene and the way of
        // loading it.
        const auto mode = WavesProvider::GameModeRepository()->GetCurrentGameMode();
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(
            GetSceneName(mode), IsAdditiveLoading(mode) ? LoadSceneMode::Additive : LoadSceneMode::Single);
    });
}

}  // namespace velmora::round
