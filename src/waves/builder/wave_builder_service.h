#pragma once

#include <functional>
#include <memory>

#include "waves/api/wave_services.h"
#include "waves/builder/wave_cast.h"

namespace velmora::waves {

/// Builds waves of every type. Each build keeps its state to itself, so several may be under way.
class WaveBuilderService final : public IWaveBuilderService {
public:
    struct Sources {
        std::shared_ptr<PassengerItemsService> passengerItems;
        std::shared_ptr<LuggageGenerationService> luggage;
        std::shared_ptr<PassengerTemplateFactory> looks;
        std::shared_ptr<IWaveConfigurationRepository> configuration;
        std::shared_ptr<commerce::ISkinsRepository> skins;
        std::shared_ptr<round::IGetSpecialProgressionWavePassengers> progression;
        /// Both looked up at each build, so that a builder made before the bingo start-up plants its targets all the
        /// same. The eccentrics may be null in a game without bingo.
        std::function<std::shared_ptr<round::IBingoWaveService>()> bingo;
        std::function<std::shared_ptr<passengers::IEccentricPassengerRepository>()> eccentrics;
    };

    explicit WaveBuilderService(Sources sources) : sources_(std::move(sources)) {}

    Observable<WaveData> BuildWave(WaveType waveType) override;

private:
    Task<WaveData> Build(WaveType waveType) const;
    Cast CastFor(WaveType waveType, const WaveCounts& counts) const;
    std::vector<PassengerLook> GenerateCriminals() const;
    items::ItemEntries GetAllBingoItemPointers(bool isMultiplayer) const;

    Sources sources_;
    CompositeDisposable builds_;
};

}  // namespace velmora::waves
