#pragma once

#include <array>
#include <memory>

#include "engine/core/content.h"
#include "waves/api/wave_services.h"

namespace velmora::waves {

/// The faces on the wanted board. No wave has more criminals, since each may have to wear one of them.
constexpr int TotalFaceCriminals = 6;

enum class Difficulty { Easy, Medium, Hard };

struct DifficultyConfiguration {
    /// Both ends are included.
    struct Range {
        int min = 0;
        int max = 0;

        int Draw() const;
    };

    Range passengersPerRound;
    Range criminalsPerRound;
    /// Tuning data that no wave goes by: suitcases are packed until they are full.
    Range amountOfObjectsPerLuggage;
    Seconds secondsPerPassenger{};
    int amountOfPositiveCriminalStuff = 0;
};

/// How single play gets harder from wave to wave.
struct WaveConfiguration {
    static WaveConfiguration Read(const ContentNode& file);

    int wavesWithSameDifficulty = 2;
    /// By difficulty.
    std::array<DifficultyConfiguration, 3> levels;

    Difficulty GetDifficulty(int waveNumber) const;
};

/// While a wave is built the one before it is still current, so its counts lag its clock by a wave.
class WaveConfigurationRepository final : public IWaveConfigurationRepository {
public:
    WaveConfigurationRepository(WaveConfiguration configuration, std::shared_ptr<IWaveService> waves)
        : configuration_(configuration), waves_(std::move(waves)) {}

    int GetPassengers() const override { return Level().passengersPerRound.Draw(); }
    int GetCriminals() const override { return Level().criminalsPerRound.Draw(); }
    Seconds GetSeconds(int totalPassengers) const override { return Level().secondsPerPassenger * totalPassengers; }
    int GetAmountOfCriminalsStuff() const override { return Level().amountOfPositiveCriminalStuff; }
    std::string GetMood() const override;
    int GetWaveNumber() const override { return waves_->GetCurrentWave().waveNumber; }

private:
    std::size_t LevelIndex() const { return static_cast<std::size_t>(configuration_.GetDifficulty(GetWaveNumber())); }
    const DifficultyConfiguration& Level() const { return configuration_.levels[LevelIndex()]; }

    WaveConfiguration configuration_;
    std::shared_ptr<IWaveService> waves_;
};

}  // namespace velmora::waves
