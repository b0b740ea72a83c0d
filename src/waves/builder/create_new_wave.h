/*
 * Turns a request for the next wave into a build of the right type and hands the finished wave to
 * the wave service and then to the spawn subject.
 */
#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "waves/api/game_mode.h"
#include "waves/api/wave_services.h"

namespace velmora::waves {

class CreateNewWave final : public ICreateNewWave {
public:
    CreateNewWave(std::shared_ptr<IWaveBuilderService> builder, std::shared_ptr<IWaveService> waves,
                  std::shared_ptr<IGameModeRepository> gameModes, Subject<OnSpawnNewWaveEvent> onSpawnNewWave)
        : builder_(std::move(builder)),
          waves_(std::move(waves)),
          gameModes_(std::move(gameModes)),
          onSpawnNewWave_(std::move(onSpawnNewWave)) {}

    // Outside the Sentrova mode only the first flag counts, and in it only the second.
    Observable<WaveData> Execute(bool isFtueCompleted, bool sentrovaCompleted) override;

private:
    std::shared_ptr<IWaveBuilderService> builder_;
    std::shared_ptr<IWaveService> waves_;
    std::shared_ptr<IGameModeRepository> gameModes_;
    Subject<OnSpawnNewWaveEvent> onSpawnNewWave_;
};

}  // namespace velmora::waves
