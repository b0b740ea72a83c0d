/*
 * Picks the wave type from the game mode and the completion flags, has that wave built, then
 * stores and announces it.
 */
#include "waves/builder/create_new_wave.h"

namespace velmora::waves {

Observable<WaveData> CreateNewWave::Execute(bool isFtueCompleted, bool sentrovaCompleted) {
    using enum WaveType;
    const WaveType type = gameModes_->GetCurrentGameMode() == GameMode::Sentrova
                              ? (sentrovaCompleted ? SentrovaGameplay : SentrovaFTUE)
                              : (isFtueCompleted ? BaseGameplay : BaseMechanicsFTUE);

    return builder_->BuildWave(type).Do([waves = waves_, onSpawnNewWave = onSpawnNewWave_](const WaveData& wave) {
        // Stored before the announcement, so a listener that asks for the current wave finds this
        // one.
        waves->SetCurrentWave(wave);
        onSpawnNewWave.OnNext({wave});
    });
}

}  // namespace velmora::waves
