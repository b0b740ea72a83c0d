/*
 * Declares the single point through which the wave code's services, events and shared values are
 * reached, all by static functions, so no provider object has to be passed around. Services come
 * as shared pointers, announcements as subjects to subscribe to, and changing values as reactive
 * properties. The two setters work the other way and take in services that are declared in other
 * namespaces.
 */
#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "waves/api/game_mode.h"
#include "waves/api/wave_result.h"
#include "waves/api/wave_services.h"

namespace velmora::passengers {
// Declaring the name is enough for a shared_ptr in a signature; a caller that uses the object
// itself must include its full definition.
class IEccentricPassengerRepository;
}

namespace velmora::round {
class IBingoWaveService;
}

namespace velmora::waves {

class PassengerItemsService;

struct WavesProvider {
    static std::shared_ptr<ICreateNewWave> CreateNewWave();
    static std::shared_ptr<IMultiplayerWaveSpawner> GetMultiplayerWaveSpawner();
    static std::shared_ptr<IWaveService> GetWaveService();
    /// The wave under way is the bomb lesson.
    static bool IsBombTraining();
    static std::shared_ptr<IWaveConfigurationRepository> WaveConfigurationRepository();
    static std::shared_ptr<IWaveScoreRepository> WaveScoreRepository();
    static std::shared_ptr<ICriminalFailedRepository> CriminalFailedRepository();
    static std::shared_ptr<IGameModeRepository> GameModeRepository();
    static std::shared_ptr<IGameModeTrackingProperty> GameModeTrackingProperty();

    // Inside this struct the function's name hides the event type of the same name, so the type
    // needs its namespace in front. The same holds for the other types written with "waves::"
    // below.
    static Subject<waves::OnSpawnNewWaveEvent> OnSpawnNewWaveEvent();
    static Subject<waves::OnFinishWaveEvent> OnFinishWaveEvent();
    static Subject<OnClearPassengersLineEvent> OnClearPassengerLineEvent();

    static ReactiveProperty<int> PassengersEvaluated();
    static ReactiveProperty<int> WaveTotalPassengers();
    static ReactiveProperty<waves::WaveTimeLeft> WaveTimeLeft();
    static ReactiveProperty<waves::MultiplayerGameState> MultiplayerGameState();

    static std::shared_ptr<IWaveBuilderService> WaveBuilderService();
    static std::shared_ptr<waves::PassengerItemsService> PassengerItemsService();

    /// For the bingo start-up step, before the first wave is built. Without them no bingo target is planted.
    static void SetBingoWaveService(std::shared_ptr<round::IBingoWaveService> service);
    static void SetEccentricPassengerRepository(std::shared_ptr<passengers::IEccentricPassengerRepository> repository);
};

}  // namespace velmora::waves
