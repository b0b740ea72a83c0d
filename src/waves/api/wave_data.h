#pragma once

#include <string>
#include <vector>

#include "waves/api/passenger_data.h"
#include "waves/api/wave_time_left.h"

namespace velmora::waves {

/// The two FTUE types are the training waves.
enum class WaveType { BaseGameplay, BaseMechanicsFTUE, SentrovaGameplay, SentrovaFTUE, Multiplayer };

/// One flight: who queues for it, and what the two boards show.
struct WaveData {
    /// 1 for the first wave of a run; 0 before it.
    int waveNumber = 0;
    /// In queue order.
    std::vector<PassengerPtr> passengersData;
    /// The wanted board.
    std::vector<PassengerPtr> criminalsData;
    /// The illegal-items board.
    std::vector<items::ItemPtr> waveIllegalItems;
    WaveType waveType = WaveType::BaseGameplay;

    bool IsType(WaveType type) const { return waveType == type; }
    bool IsFTUE() const { return IsType(WaveType::BaseMechanicsFTUE) || IsType(WaveType::SentrovaFTUE); }
    /// At least two digits.
    std::string GetNumberWithFormat() const;
    /// "FLIGHT AB07", or "TRAINING".
    std::string GetName() const;
};

/// A new wave is current, and its passengers may be spawned.
struct OnSpawnNewWaveEvent {
    WaveData waveData;
};

struct OnFinishWaveEvent {
    WaveTimeLeft waveTimeLeft;
};

/// Everybody is to leave the line at once.
struct OnClearPassengersLineEvent {};

/// What the match asks of the wave spawner.
struct MultiplayerGameState {
    bool prepareWave = false;
    bool deployWave = false;

    bool operator==(const MultiplayerGameState&) const = default;
};

}  // namespace velmora::waves
