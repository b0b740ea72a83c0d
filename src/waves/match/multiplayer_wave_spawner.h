/*
 * Declares the spawner that prepares multiplayer waves ahead of time and releases them on request.
 * Update is the way in, and Dispose drops the subscriptions and returns to the empty state.
 */
#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "waves/api/wave_result.h"
#include "waves/api/wave_services.h"

namespace velmora::waves {

class MultiplayerWaveSpawner final : public IMultiplayerWaveSpawner {
public:
    struct Collaborators {
        std::shared_ptr<IWaveBuilderService> builder;
        std::shared_ptr<IWaveService> waves;
        std::shared_ptr<ICriminalFailedRepository> failedPassengers;
        Subject<OnSpawnNewWaveEvent> onSpawnNewWave;
        Subject<OnFinishWaveEvent> onFinishWave;
        Subject<OnClearPassengersLineEvent> onClearLine;
    };

    explicit MultiplayerWaveSpawner(Collaborators collaborators) : with_(std::move(collaborators)) {}

    void Update(bool prepareWave, bool spawnWave) override;
    void Dispose() override { Disable(); }

private:
    // Only a Prepared wave can be deployed. Preparing covers the wait for the builder, and
    // Deploying lasts until the wave finishes or the spawner is disabled.
    enum class WaveState { Empty, Preparing, Prepared, Deploying };

    void Evaluate();
    void Prepare();
    void Deploy();
    void Disable();

    Collaborators with_;
    WaveState state_ = WaveState::Empty;
    bool prepareWave_ = false;
    bool spawnWave_ = false;
    // Holds the wait for the builder, kept apart from finishWatch_ so that each can be cleared
    // alone.
    CompositeDisposable preparation_;
    CompositeDisposable finishWatch_;
};

}  // namespace velmora::waves
