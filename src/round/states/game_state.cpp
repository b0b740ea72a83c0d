/*
 * Gives each visit to a state a fresh set of subscriptions and drops them before the exit step, so
 * no cue from the visit can fire during or after it.
 */
#include "round/states/game_state.h"

#include "waves/api/waves_provider.h"

namespace velmora::round {

void GameState::OnEnterBase() {
    visit_.emplace();
    OnEnter();
}

void GameState::OnExitBase() {
    OnDestroy();
    OnExit();
}

void GameState::OnDestroy() {
    if (visit_) visit_->Dispose();
}

void GameState::RunWaveClock(Seconds step) {
    const auto clock = waves::WavesProvider::WaveTimeLeft();
    clock.Set(clock.Value().RemoveTime(step));
    if (clock.Value().TimeExpired()) waves::WavesProvider::OnFinishWaveEvent().OnNext({clock.Value()});
}

}  // namespace velmora::round
