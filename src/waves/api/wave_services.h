#pragma once

#include <string>

#include "engine/core/time.h"
#include "engine/reactive/observable.h"
#include "waves/api/wave_data.h"

namespace velmora::waves {

/// Holds the current wave: the default one, numbered 0, until a wave is stored.
class IWaveService {
public:
    virtual ~IWaveService() = default;
    virtual void SetCurrentWave(WaveData wave) = 0;
    virtual WaveData GetCurrentWave() const = 0;
};

/// Answers for the difficulty that the number of the current wave has reached.
class IWaveConfigurationRepository {
public:
    virtual ~IWaveConfigurationRepository() = default;
    /// Drawn anew at each call.
    virtual int GetPassengers() const = 0;
    /// Drawn anew at each call.
    virtual int GetCriminals() const = 0;
    virtual Seconds GetSeconds(int totalPassengers) const = 0;
    /// In how many ways a criminal gives himself away.
    virtual int GetAmountOfCriminalsStuff() const = 0;
    /// "calm", "nervous" or "aggressive".
    virtual std::string GetMood() const = 0;
    virtual int GetWaveNumber() const = 0;
};

class IWaveBuilderService {
public:
    virtual ~IWaveBuilderService() = default;
    /// Starts building at once. The stream emits the wave on a later frame and completes, or fails.
    virtual Observable<WaveData> BuildWave(WaveType waveType) = 0;
};

/// Builds the next single-play wave, makes it current and announces it.
class ICreateNewWave {
public:
    virtual ~ICreateNewWave() = default;
    virtual Observable<WaveData> Execute(bool isFtueCompleted, bool sentrovaCompleted) = 0;
};

/// Keeps one wave of a match ready ahead of time, and releases it to the line as soon as that is allowed.
class IMultiplayerWaveSpawner {
public:
    virtual ~IMultiplayerWaveSpawner() = default;
    /// To be called whenever either flag changes.
    virtual void Update(bool prepareWave, bool spawnWave) = 0;
    virtual void Dispose() = 0;
};

}  // namespace velmora::waves
