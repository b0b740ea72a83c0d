/*
 * Takes passengers through a bomb incident by turning bomb and body events into changes of state.
 * A denied terrorist shows his bomb in PassengerCarryBombState until a fall or an intimidating
 * item makes him let go, and then comes to PassengerArmsUpState. Those in the queue sit it out in
 * PassengerScaredState, which leads back to waiting, on to walking, or to PassengerBurningState.
 * Subscriptions in visit_ belong to one stay in a state, while bombGrabs_ can end sooner and
 * lasting_ goes on after it.
 */
#include "passengers/behaviour/bomb_states.h"

#include "items/api/passenger_items.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/behaviour/line_states.h"
#include "passengers/behaviour/verdict_states.h"
#include "passengers/voice/bomb_audio_request.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using round::SentrovaEventsProvider;

bool CurrentWaveIs(std::initializer_list<waves::WaveType> types) {
    const auto wave = waves::WavesProvider::GetWaveService()->GetCurrentWave();
    return std::ranges::any_of(types, [&](waves::WaveType type) { return wave.IsType(type); });
}

}  // namespace

void PassengerCarryBombState::OnEnter() {
    // Without a carried item the whole sequence is skipped, but the reveal line at the end is
    // still spoken.
    if (const auto bomb = Passenger().carryItem) {
        view_.SetExpression(expressions::Angry);
        view_.SetAnimatorTrigger(TriggerShowBomb);
        After(CarryBombSpawnDelay, [this, bomb] {
            view_.SpawnCarryItem(bomb);
            SentrovaEventsProvider::OnTerroristShowBombEvent().OnNext();
            // Counted from the spawn, not from entry: the bomb appears after 1.5 s, and he can be
            // touched, knocked down or intimidated from 2.5 s on.
            After(PassengerConstants::TakeBombOutSeconds, [this] {
                view_.EnableInteractions(true);
                view_.EnableMusclesAs(true);
                ListenToIntimidation();
                SentrovaEventsProvider::OnTryTakingBombEvent().Subscribe(
                    bombGrabs_, [this] { SayOfBomb(BombVoiceConstants::TerrorDontGiveBomb); });
            });
        });
    }
    SayOfBomb(BombVoiceConstants::TerrorRevealed);
}

void PassengerCarryBombState::ListenToIntimidation() {
    view_.OnPassengerFall().Take(1).Subscribe(visit_, [this] {
        ReleaseBomb();
        // Subscribed inside the fall, so that only a wake-up that follows it raises his hands.
        view_.OnPassengerWakeUp().Take(1).Subscribe(visit_, [this] { machine_.SetState<PassengerArmsUpState>(); });
    });
    items::PassengerItemsProvider::OnPassengerIntimidationStateRequestEvent().Subscribe(
        visit_, [this](const items::ItemPassengerStateRequestEvent& request) {
            ReleaseBomb();
            // Must come before the change of state: the reaction would otherwise end in its
            // default, PassengerIdleState, and not with his hands up.
            machine_.GetStateWithReturnState(request.type).SetReturnState(PassengerArmsUpState::Name);
            machine_.SetState(request.type);
        });
}

void PassengerCarryBombState::ReleaseBomb() {
    // Kept apart from visit_ so that his protests stop once the bomb is gone, while the wait for
    // his wake-up goes on.
    bombGrabs_.Clear();
    view_.ReleaseCarryItem();
}

void PassengerCarryBombState::OnExit() {
    view_.EnableInteractions(false);
    view_.EnableMusclesAs(false);
    bombGrabs_.Clear();
}

void PassengerArmsUpState::OnEnter() {
    view_.SetAnimatorInt(animations::Index, 1);
    view_.SetAnimatorTrigger(animations::TPoseIdle);
    // These outlive the visit, and end when the passenger does.
    lasting_.Clear();
    // The clearing above keeps a second entry from subscribing again, which would make him speak
    // twice.
    SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(
        lasting_, [this] { SayOfBomb(BombVoiceConstants::TerrorBombDefused); });
    machine_.GetState<PassengerLeaveToDetentionState>().SetShouldLeaveWithHandsUp(true);
    // Of the two callbacks only the second listens for the explosion; the first leaves him
    // standing as he is.
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(
        lasting_, [] {},
        [this] {
            SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(
                lasting_, [this] { machine_.SetState<PassengerBurningState>(); });
        });
}

void PassengerScaredState::OnEnter() {
    view_.SetAnimatorTrigger("scared");
    SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(visit_, [this] { ReturnToWaiting(); });
    SentrovaEventsProvider::OnBombFailedDefuse().Subscribe(visit_,
                                                           [this] { SayOfBomb(BombVoiceConstants::DefuseFailed); });
    SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(visit_, [this] {
        // In these two wave types he goes back to the queue even after an explosion; in others he
        // burns.
        if (CurrentWaveIs({waves::WaveType::SentrovaFTUE, waves::WaveType::Multiplayer})) return ReturnToWaiting();
        machine_.SetState<PassengerBurningState>();
    });
    // In a match a live bomb can leave with its suitcase, and the line moves on without waiting for it.
    position_.Changes().Subscribe(visit_, [this] { machine_.SetState<PassengerWalkState>(); });
}

void PassengerScaredState::ReturnToWaiting() {
    SayOfBomb(BombVoiceConstants::DefuseSuccess);
    // Set before the change of state, because PassengerWaitingState reads the flag on entry to
    // pick its animation.
    machine_.GetState<PassengerWaitingState>().SetComingFromScared();
    machine_.SetState<PassengerWaitingState>();
}

void PassengerBurningState::OnEnter() {
    if (!CurrentWaveIs({waves::WaveType::SentrovaFTUE})) view_.SetAnimatorTrigger(TriggerBurning);
}

}  // namespace velmora::passengers
