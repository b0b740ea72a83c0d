/*
 * Steps the waves of a multiplayer match through preparing, prepared and deploying, driven by two
 * flags and by the end of each wave. Update stores the flags and announces changes, and Evaluate
 * then moves the state on.
 */
#include "waves/match/multiplayer_wave_spawner.h"

namespace velmora::waves {

void MultiplayerWaveSpawner::Update(bool prepareWave, bool spawnWave) {
    const bool roundBegins = spawnWave && !spawnWave_;
    // Stored before any event goes out, since the finish watch runs Prepare, which reads
    // prepareWave_.
    prepareWave_ = prepareWave;
    spawnWave_ = spawnWave;

    if (roundBegins) with_.failedPassengers->Clear();
    if (!spawnWave) {
        with_.onFinishWave.OnNext({});
        with_.onClearLine.OnNext();
    }
    Evaluate();
}

void MultiplayerWaveSpawner::Evaluate() {
    if (prepareWave_ && spawnWave_ && state_ == WaveState::Prepared) Deploy();
    // Whoever heard of the new wave may have changed the flags.
    if (state_ == WaveState::Empty) Prepare();
    if (!prepareWave_ && !spawnWave_) Disable();
}

void MultiplayerWaveSpawner::Prepare() {
    if (!prepareWave_) return;
    state_ = WaveState::Preparing;
    // Drops the earlier subscription, so a superseded build cannot set the wave.
    preparation_.Clear();
    with_.builder->BuildWave(WaveType::Multiplayer).Subscribe(preparation_, [this](const WaveData& wave) {
        with_.waves->SetCurrentWave(wave);
        state_ = WaveState::Prepared;
        // A wave that becomes ready while spawning is already wanted is deployed at once.
        Evaluate();
    });
}

void MultiplayerWaveSpawner::Deploy() {
    state_ = WaveState::Deploying;
    with_.onSpawnNewWave.OnNext({with_.waves->GetCurrentWave()});
    finishWatch_.Clear();
    // The end of this wave starts the preparation of the next.
    with_.onFinishWave.Subscribe(finishWatch_, [this] { Prepare(); });
}

void MultiplayerWaveSpawner::Disable() {
    state_ = WaveState::Empty;
    preparation_.Clear();
    finishWatch_.Clear();
}

}  // namespace velmora::waves
