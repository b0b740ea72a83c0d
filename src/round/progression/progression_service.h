#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "round/api/progression.h"

namespace velmora {
class ContentNode;
}

namespace velmora::round {

/// The needed count of a level beyond the last one configured.
inline constexpr int NoFurtherLevel = std::numeric_limits<int>::max();

struct WavesProgressionState {
    int currentPassengers = 0;
    int currentWave = 0;  ///< The level, from 0.
    int neededPassengers = 0;
    std::vector<std::string> currentUnlockedWaves;
};

/// What one round did to the progression.
struct WaveProgressionNotification {
    int previousPassengers = 0;
    int previousWave = 0;
    int previousPassengersNeeded = 0;
    int currentPassengers = 0;
    int currentWave = 0;
    int currentPassengersNeeded = 0;
    std::optional<std::string> waveUnlocked;

    bool NoProgress() const { return previousWave == currentWave && previousPassengers == currentPassengers; }
    bool WaveCompleted() const { return previousWave < currentWave; }
    bool IsTop() const { return currentPassengersNeeded == NoFurtherLevel; }
};

/// A group of special passengers that a level unlocks.
struct ProgressionPassengerPointer {
    std::string waveId;
    CharacterThemes passengers;
};

class ProgressionPassengerRepository {
public:
    /// Reads the shipped groups, leaving out those that are switched off.
    ProgressionPassengerRepository();
    explicit ProgressionPassengerRepository(std::vector<ProgressionPassengerPointer> pointers)
        : pointers_(std::move(pointers)) {}

    const std::vector<ProgressionPassengerPointer>& GetAllValidPointers() const { return pointers_; }

private:
    std::vector<ProgressionPassengerPointer> pointers_;
};

/// The long-term reward of play: approved passengers fill levels, and each level unlocks a group of special ones.
class ProgressionService {
public:
    ProgressionService();

    /// Gains at most one level. All passengers beyond its need count towards the next.
    void AddProgression(int amount);
    WavesProgressionState GetProgression() const;
    Observable<WavesProgressionState> GetProgressionUpdate() const { return state_; }
    /// Forgets the passengers of the current level.
    void ResetProgression();
    /// All zero before the first progress since start-up.
    const WaveProgressionNotification& GetLastWaveNotification() const { return lastNotification_; }

    /// The group unlocked since the last call, which is owed a wave of its own.
    std::optional<std::string> TakeSpecialWave() { return std::exchange(specialWave_, std::nullopt); }
    std::vector<ProgressionPassengerPointer> GetValidUnlockedWaves() const;

private:
    int NeededPassengers() const;
    bool IsUnlocked(const ProgressionPassengerPointer& pointer) const;
    std::optional<std::string> UnlockRandomWave();
    void Store() const;

    int passengers_;
    int wave_;
    std::vector<std::string> unlockedWaveIds_;
    std::optional<std::string> specialWave_;
    WaveProgressionNotification lastNotification_;
    ReactiveProperty<WavesProgressionState> state_;
};

/// Every progression theme, in the order that gives each its place on the network.
CharacterThemes ReadProgressionListConfigs(const ContentNode& file);

/// The passengers needed for each level, as the remote configuration lists them. The list ends at an unreadable entry.
std::vector<int> ProgressionWaveValues();

}  // namespace velmora::round
