/*
 * Reads the difficulty levels of single play from content and works out which level a wave number
 * belongs to. Bounds are checked while reading, so that later draws and divisions can rely on
 * them. The repository turns the current wave number into a level and takes its counts, its time
 * and its mood from that same level.
 */
#include "waves/builder/wave_configuration.h"

#include <fmt/format.h>

#include <limits>

#include "waves/chance.h"

namespace velmora::waves {
namespace {

// One below the largest int, because Draw adds 1 to the upper end to include it and would
// otherwise overflow.
constexpr int Unbounded = std::numeric_limits<int>::max() - 1;
/// Pockets, face and suitcase.
constexpr int IllegalSpotCount = 3;

int ReadBetween(const ContentNode& node, int least, int most) {
    const int value = node.As<int>();
    node.Require(value >= least, fmt::format("must be at least {}", least));
    node.Require(value <= most, fmt::format("must be at most {}", most));
    return value;
}

DifficultyConfiguration::Range ReadRange(const ContentNode& level, const std::string& what, int least, int most) {
    const int min = ReadBetween(level["min" + what], least, most);
    // The minimum just read is the lower bound of the maximum, so a range can be a single value
    // but never reversed.
    return {min, ReadBetween(level["max" + what], min, most)};
}

// Entries may stand in any order, and the first one for a difficulty counts.
DifficultyConfiguration ReadLevel(const ContentNode& list, Difficulty difficulty) {
    for (const auto& level : list.Items()) {
        if (level.Get<Difficulty>("difficulty") != difficulty) continue;
        return {
            .passengersPerRound = ReadRange(level, "PassengersPerRound", 1, Unbounded),
            .criminalsPerRound = ReadRange(level, "CriminalsPerRound", 0, TotalFaceCriminals),
            .amountOfObjectsPerLuggage = ReadRange(level, "AmountOfObjectsPerLuggage", 0, Unbounded),
            .secondsPerPassenger = Seconds(ReadBetween(level["secondsPerPassenger"], 1, Unbounded)),
            .amountOfPositiveCriminalStuff = ReadBetween(level["amountOfPositiveCriminalStuff"], 1, IllegalSpotCount),
        };
    }
    list.Fail(fmt::format("needs an entry for {}", EnumName(difficulty)));
}

}  // namespace

int DifficultyConfiguration::Range::Draw() const { return WaveDraws::Range(min, max + 1); }

WaveConfiguration WaveConfiguration::Read(const ContentNode& file) {
    WaveConfiguration configuration;
    if (const auto waves = file.Find("wavesWithSameDifficulty")) {
        // At least 1, since GetDifficulty divides by it. Without the field the default of 2 stays.
        configuration.wavesWithSameDifficulty = ReadBetween(*waves, 1, Unbounded);
    }
    const ContentNode list = file["difficultyConfigurations"];
    // The order has to follow the enum, whose value is the index into this array.
    configuration.levels = {ReadLevel(list, Difficulty::Easy), ReadLevel(list, Difficulty::Medium),
                            ReadLevel(list, Difficulty::Hard)};
    return configuration;
}

Difficulty WaveConfiguration::GetDifficulty(int waveNumber) const {
    // Whole division: with 2 waves per level, waves 0 and 1 are easy, 2 and 3 medium, and all from
    // 4 on hard.
    const int step = waveNumber / wavesWithSameDifficulty;
    return step < 1 ? Difficulty::Easy : step < 2 ? Difficulty::Medium : Difficulty::Hard;
}

std::string WaveConfigurationRepository::GetMood() const {
    constexpr std::array Moods{"calm", "nervous", "aggressive"};
    return Moods[LevelIndex()];
}

}  // namespace velmora::waves
