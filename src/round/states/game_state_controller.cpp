/*
 * Builds the states once the runtime is ready, enters the first, and from then on passes each
 * frame's time to whichever state is subscribed. States ask for transitions through Enter, which
 * finishes the old visit before it starts the new one.
 */
#include "round/states/game_state_controller.h"

#include "foundation/runtime/runtime.h"
#include "round/screens/screen_view.h"
#include "round/states/bomb_states.h"
#include "round/states/core_states.h"
#include "round/tutorial/sentrova_tutorial_states.h"
#include "round/tutorial/tutorial_radio.h"
#include "round/tutorial/tutorial_states.h"

namespace velmora::round {

void GameStateController::BuildStates() {
    AddState<InitializationState>();
    AddState<SpawnNewWaveState>();
    AddState<PassengersEvaluationState>();
    AddState<BoardingCloseState>();
    AddState<DispatchPlaneState>(explodingWindowsView);
    AddState<WaveResultFeedbackState>();
    AddState<WaveProgressionState>();
    AddState<DudivizaBreachState>();
    AddState<FlightMissedState>();
    AddState<ShowLeaderboardState>();
    AddState<NextFlightState>();
    AddState<GameOverState>();

    AddState<FTUEFirstPassengerState>();
    AddState<FTUESecondPassengerState>();
    AddState<FTUEThirdPassengerState>();
    AddState<FTUEFourthPassengerState>();

    AddState<BombMiniGameState>();
    AddState<BombExplodedState>();
    const Ref<IFTUERadioView> radio = radioView;
    AddState<SentrovaFTUEFirstPassengerState>(radio);
    AddState<SentrovaFTUESecondPassengerState>(radio);
    AddState<SentrovaFTUEThirdPassengerState>(radio);
}

void GameStateController::Update() {
    // The empty map marks a round that has not started, so the states are built only once.
    if (states_.empty() && foundation::VRRuntimeProvider::AreBehavioursInitialized().Value()) {
        BuildStates();
        TransitionTo<InitializationState>();
    }
    onTimePassed_.OnNext(Time::Delta());
}

void GameStateController::OnDestroyed() {
    // Ends the subscriptions but skips the exit step, which in some states starts music or sends
    // events.
    if (currentState_) currentState_->OnDestroy();
}

void GameStateController::Enter(std::type_index state) {
    // An unregistered state throws here, before the current one is left.
    GameState& next = *states_.at(state);
    if (currentState_) currentState_->OnExitBase();
    // Set before the entry step, which may itself ask for a transition: InitializationState does,
    // and the nested call must then exit that state and not the one before it.
    currentState_ = &next;
    next.OnEnterBase();
}

void GameStateController::TurnScreenOn(std::string_view screenName) { screenView->TurnScreenOn(screenName); }

}  // namespace velmora::round
