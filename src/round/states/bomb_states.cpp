/*
 * Runs the part of a wave in which a bomb ticks, and the ending when it goes off. Bomb events set
 * flags during the visit, and the exit step reads them for the analytics event and the choice of
 * music. The exploded state leads to no other state: it records the defeat, asks for the news and
 * reloads the scene when the news is over.
 */
#include "round/states/bomb_states.h"

#include "app_services/api/analytics.h"
#include "foundation/headset/vignette_controller.h"
#include "foundation/scene_service/scene_service.h"
#include "passengers/api/line.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"
#include "round/rules/game_rules_constants.h"
#include "round/rules/game_rules_provider.h"
#include "round/screens/screen_names.h"
#include "round/states/core_states.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using foundation::VignetteProvider;
using foundation::VignetteState;
using passengers::StampType;
using waves::WavesProvider;

void EnableStamps(bool enabled) {
    for (const StampType type : {StampType::Approve, StampType::Deny}) {
        enabled ? passengers::StampEventsProvider::OnEnableStamp().OnNext({type})
                : passengers::StampEventsProvider::OnDisableStamp().OnNext({type});
    }
}

}  // namespace

void BombMiniGameState::OnEnter() {
    GameRulesProvider::MusicController()->StartBombMiniGameMusic();
    TurnScreenOn(ScreenNames::BombAlert);

    // Set on each entry, because the state object is kept between visits and a defusal leaves the
    // multiplier at 1.
    speedMultiplier_ = GameRulesConstants::BombSpeedMultiplier;
    // Reads the multiplier at each step, so a defusal slows the clock from the next step on. With
    // a multiplier of 2, a step of 0.02 s would take 0.04 s.
    OnTimePassed().Subscribe(Visit(), [this](Seconds step) { RunWaveClock(step * speedMultiplier_); });
    EnableStamps(false);

    SentrovaEventsProvider::OnBombSequenceDecodedEvent().Subscribe(Visit(), [this] { isCracked_ = true; });
    SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(Visit(), [this] {
        isDefused_ = true;
        speedMultiplier_ = 1;
        // The state stays current after a defusal, with the stamps still off, until a passenger is
        // inspected or the wave ends.
        TransitionOn<PassengersEvaluationState>(
            passengers::PassengersLineEventsProvider::OnNewPassengerBeingInspectedEvent().Take(1));
    });
    SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(Visit(), [this] {
        // Must come before the transition, which runs OnExit before it returns.
        hasExploded_ = true;
        TransitionTo<BombExplodedState>();
    });
    TransitionOn<BoardingCloseState>(WavesProvider::OnFinishWaveEvent());
}

void BombMiniGameState::OnExit() {
    app_services::TagEvent(app_services::EventCategories::Gameplay, "bomb_minigame",
                           {{"is_cracked", isCracked_},
                            {"is_defused", isDefused_},
                            {"time_left", WavesProvider::WaveTimeLeft().Value().GetTimeWithFormat()}});
    const bool training = WavesProvider::IsBombTraining();
    const auto music = GameRulesProvider::MusicController();
    // Only a real explosion silences everything; a training bomb that goes off brings the game
    // music back.
    !hasExploded_ || training ? music->StartGameMusic() : music->StopAllAudio();
    isCracked_ = isDefused_ = false;
    EnableStamps(true);
}

void BombExplodedState::OnEnter() {
    rx::Timer(GameRulesConstants::BombExplosionFeedbackTime)
        .Do([] { VignetteProvider::Request(VignetteState::BLACKOUT); })
        .Delay(1s)
        .Subscribe(disposables_, [] {
            WavesProvider::WaveScoreRepository()->SetEndCondition(waves::WaveEndCondition::DefeatByBombExploded);
            VignetteProvider::Request(VignetteState::TURN_OFF);
            SentrovaEventsProvider::OnShowGameOverNewsEvent().OnNext();
        });
    // Subscribed on entry, well before the timer above asks for the news, so its end cannot be
    // missed.
    SentrovaEventsProvider::OnShowGameOverFinishedEvent().Subscribe(disposables_, [] {
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadSceneDirectly(
            foundation::scene_names::GameplaySentrova);
    });
}

}  // namespace velmora::round
