/*
 * Leads the player through three bomb lessons, with the radio explaining each step. The first two
 * follow a bomb to its defusal or explosion and go on either way, while the third waits for the
 * wave to finish and then joins the ordinary round at boarding close. Stamp settings carry over
 * from one lesson to the next, so each lesson changes only what differs.
 */
#include "round/tutorial/sentrova_tutorial_states.h"

#include "app_services/api/analytics.h"
#include "items/api/luggage.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"
#include "round/api/tutorial.h"
#include "round/rules/game_rules_constants.h"
#include "round/rules/game_rules_provider.h"
#include "round/screens/screen_names.h"
#include "round/states/core_states.h"
#include "round/tutorial/tutorial_radio.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using passengers::StampEventsProvider;
using passengers::StampType;

void Disable(StampType type) { StampEventsProvider::OnDisableStamp().OnNext({type}); }
void Enable(StampType type) { StampEventsProvider::OnEnableStamp().OnNext({type}); }

}  // namespace

// Takes the radio line for the bomb's start as a member pointer, so each lesson can give its own.
// The next step runs once the line for the defusal or the explosion has had its time.
void SentrovaFTUEBombLessonState::FollowBomb(void (IFTUERadioView::*onStart)(), std::function<void()> next) {
    SentrovaEventsProvider::OnBombStartedEvent().Subscribe(Visit(), [this, onStart] {
        (Radio().*onStart)();
        GameRulesProvider::MusicController()->StartBombMiniGameMusic();
    });
    SentrovaEventsProvider::OnBombSequenceDecodedEvent().Subscribe(Visit(), [this] { isCracked_ = true; });
    SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(Visit(), [this, next] {
        Radio().PlayBombDefusedAudio();
        isDefused_ = true;
        // The timer belongs to the visit, so leaving the lesson early also cancels the next step.
        rx::Timer(GameRulesConstants::SentrovaFTUEBombDefusedAudioTime).Subscribe(Visit(), next);
    });
    // A training bomb stays in one piece and the lesson goes on.
    SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(Visit(), [this, next] {
        Radio().PlayBombExplodedAudio();
        rx::Timer(GameRulesConstants::SentrovaFTUEBombExplodedAudioTime).Subscribe(Visit(), next);
    });
}

void SentrovaFTUEBombLessonState::OnExit() {
    GameRulesProvider::MusicController()->StartGameMusic();
    app_services::TagEvent(app_services::EventCategories::Gameplay, "bomb_minigame",
                           {{"is_cracked", isCracked_}, {"is_defused", isDefused_}});
    // Cleared only after the event has been sent, so another visit to this lesson starts with a
    // clean record.
    isCracked_ = isDefused_ = false;
}

void SentrovaFTUEFirstPassengerState::OnEnter() {
    TurnScreenOn(ScreenNames::SentrovaFTUEStep1);
    Radio().PlaySentrovaIntroductionAudio();
    // Only the first passenger to arrive sets off the instruction.
    passengers::PassengerProvider::OnPassengerReachInspectionEvent().Take(1).Subscribe(
        Visit(), [this] { Radio().PlaySentrovaStep1InstructionAudio(); });
    Disable(StampType::Approve);
    Disable(StampType::Deny);
    Teach<SentrovaFTUESecondPassengerState>(&IFTUERadioView::PlayBombInstructions);
}

void SentrovaFTUESecondPassengerState::OnEnter() {
    TurnScreenOn(ScreenNames::SentrovaFTUEStep2);
    // Approve stays off from the first lesson, which leaves Deny as the only stamp that works.
    Enable(StampType::Deny);
    Teach<SentrovaFTUEThirdPassengerState>(&IFTUERadioView::PlayTerroristPassengerInstructionsAudio);
}

void SentrovaFTUEThirdPassengerState::OnEnter() {
    TurnScreenOn(ScreenNames::SentrovaFTUEStep3);
    Disable(StampType::Deny);
    Enable(StampType::Approve);
    items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().Subscribe(Visit(),
                                                                             [this] { radio_->PlayJustFoodAudio(); });
    // This entry step does not run the wave clock, so the finish has to come from elsewhere.
    // Taking one event keeps a repeated finish from starting the closing line again.
    waves::WavesProvider::OnFinishWaveEvent().Take(1).Subscribe(Visit(), [this] {
        // Recorded before the closing line, so the lesson counts as done even if the player leaves
        // while it plays.
        FTUEProvider::GetCompleteFTUE()->Execute(FtueType::Sentrova);
        radio_->PlaySentrovaFinalAudio();
        rx::Timer(GameRulesConstants::SentrovaFinalAudioTime).Subscribe(Visit(), [this] {
            // Waits for the timer, because the closing line needs its audio until then.
            radio_->UnloadAudio();
            TransitionTo<BoardingCloseState>();
        });
    });
}

// Approve is already on, so this gives the following waves both stamps again.
void SentrovaFTUEThirdPassengerState::OnExit() { Enable(StampType::Deny); }

}  // namespace velmora::round
