/*
 * Wires the waves module together: each getter asks the shared Provider for a service and supplies
 * the recipe for building it. Getters call one another for their dependencies, so asking for the
 * spawner or the wave creator pulls in the builder, the configuration and the repositories behind
 * them. Events and observable values are shared the same way, which is how separate parts of the
 * game meet on one subject. Two services come from other modules through setters and are looked up
 * when needed.
 */
#include "waves/api/waves_provider.h"

#include "foundation/locator/provider.h"
#include "waves/builder/create_new_wave.h"
#include "waves/builder/wave_builder_service.h"
#include "waves/builder/wave_configuration.h"
#include "waves/looks/character_theme_repository.h"
#include "waves/match/multiplayer_wave_spawner.h"
#include "waves/state/wave_repositories.h"

namespace velmora::waves {
namespace {

using commerce::SkinsProvider;
using items::PassengerItemsProvider;

// The setter and the lookup must use the same key, so both take it from this constant.
constexpr auto BingoWaveServiceKey = "WavesProvider.BingoWaveService";
constexpr auto EccentricPassengerRepositoryKey = "WavesProvider.EccentricPassengerRepository";

// Falls back to a fake when no service has been set. The fake is not stored, so a real service set
// later is found by the next call.
std::shared_ptr<round::IBingoWaveService> BingoWaveService() {
    if (auto service = Provider::Get<round::IBingoWaveService>(BingoWaveServiceKey)) return service;
    Log::Info("No bingo start-up has run: the wave carries no bingo target");
    return std::make_shared<round::FakeBingoWaveService>();
}

}  // namespace

std::shared_ptr<ICharacterThemeRepository> CharacterProvider::CharacterThemeRepository() {
    return Provider::GetOrInstanciate<ICharacterThemeRepository>([] {
        // The file is read inside the factory, so the cost falls on building the repository and
        // not on each request.
        auto groups = ReadThemeGroups(Content::ReadJson("waves/CharacterThemeGroupConfig.json"));
        return std::make_shared<waves::CharacterThemeRepository>(std::move(groups),
                                                                 SkinsProvider::GetSkinsRepository());
    });
}

std::shared_ptr<ICreateNewWave> WavesProvider::CreateNewWave() {
    return Provider::GetOrInstanciate<ICreateNewWave>(
        [] {
            // Inside the member functions a bare name such as CreateNewWave finds the getter, so
            // the class needs the waves:: prefix. The calls among the arguments are getters too.
            return std::make_shared<waves::CreateNewWave>(WaveBuilderService(), GetWaveService(), GameModeRepository(),
                                                          OnSpawnNewWaveEvent());
        },
        "WaveProvider.CreateNewWave");
}

std::shared_ptr<IMultiplayerWaveSpawner> WavesProvider::GetMultiplayerWaveSpawner() {
    return Provider::GetOrInstanciate<IMultiplayerWaveSpawner>([] {
        // The spawner gets the same subjects that the getters below hand out. With subjects of its
        // own it would neither hear a wave finish nor reach those waiting for a new one.
        return std::make_shared<MultiplayerWaveSpawner>(MultiplayerWaveSpawner::Collaborators{
            .builder = WaveBuilderService(),
            .waves = GetWaveService(),
            .failedPassengers = CriminalFailedRepository(),
            .onSpawnNewWave = OnSpawnNewWaveEvent(),
            .onFinishWave = OnFinishWaveEvent(),
            .onClearLine = OnClearPassengerLineEvent(),
        });
    });
}

std::shared_ptr<IWaveService> WavesProvider::GetWaveService() {
    return Provider::Service<IWaveService, WaveService>("WaveProvider.IWaveService");
}

// Judges by the current wave, so the answer changes with each SetCurrentWave.
bool WavesProvider::IsBombTraining() { return GetWaveService()->GetCurrentWave().IsType(WaveType::SentrovaFTUE); }

std::shared_ptr<IWaveConfigurationRepository> WavesProvider::WaveConfigurationRepository() {
    return Provider::GetOrInstanciate<IWaveConfigurationRepository>([] {
        // The configuration is parsed once per repository, while the wave service is passed along
        // so that the repository can consult the current wave.
        const auto configuration = WaveConfiguration::Read(Content::ReadJson("waves/WaveConfiguration.json"));
        return std::make_shared<waves::WaveConfigurationRepository>(configuration, GetWaveService());
    });
}

std::shared_ptr<IWaveScoreRepository> WavesProvider::WaveScoreRepository() {
    // Hands over the shared total, so whoever writes WaveTotalPassengers sets the total that the
    // score reports.
    return Provider::GetOrInstanciate<IWaveScoreRepository>(
        [] { return std::make_shared<WaveResultRepository>(WaveTotalPassengers()); });
}

std::shared_ptr<ICriminalFailedRepository> WavesProvider::CriminalFailedRepository() {
    // The first type is what callers see, and the second, with its prefix, is the class behind it.
    return Provider::Service<ICriminalFailedRepository, waves::CriminalFailedRepository>();
}

std::shared_ptr<IGameModeRepository> WavesProvider::GameModeRepository() {
    return Provider::Service<IGameModeRepository, InMemoryGameModeRepository>("WaveProvider.GameModeRepository");
}

std::shared_ptr<IGameModeTrackingProperty> WavesProvider::GameModeTrackingProperty() {
    return Provider::GetOrInstanciate<IGameModeTrackingProperty>([] {
        return std::make_shared<waves::GameModeTrackingProperty>(GameModeRepository(),
                                                                 SkinsProvider::GetSkinsRepository());
    });
}

// The return type stands outside the class scope and names the event, while inside the body the
// same word would name this function, hence the prefix.
Subject<OnSpawnNewWaveEvent> WavesProvider::OnSpawnNewWaveEvent() {
    return Provider::Shared<Subject<waves::OnSpawnNewWaveEvent>>();
}

Subject<OnFinishWaveEvent> WavesProvider::OnFinishWaveEvent() {
    return Provider::Shared<Subject<waves::OnFinishWaveEvent>>("WavesProvider.OnFinishWaveEvent");
}

Subject<OnClearPassengersLineEvent> WavesProvider::OnClearPassengerLineEvent() {
    // The event has an extra s in its name that the getter lacks, so it needs no prefix here.
    return Provider::Shared<Subject<OnClearPassengersLineEvent>>("WavesProvider.OnClearPassengerLineEvent");
}

// This property and the next hold the same type, so their keys are what keeps the two numbers
// apart.
ReactiveProperty<int> WavesProvider::PassengersEvaluated() {
    return Provider::Shared<ReactiveProperty<int>>("WavesProvider.PassengersEvaluated");
}

ReactiveProperty<int> WavesProvider::WaveTotalPassengers() {
    return Provider::Shared<ReactiveProperty<int>>("WavesProvider.WaveTotalPassengers");
}

// Shared by its type alone, without a key of its own.
ReactiveProperty<WaveTimeLeft> WavesProvider::WaveTimeLeft() {
    return Provider::Shared<ReactiveProperty<waves::WaveTimeLeft>>();
}

ReactiveProperty<MultiplayerGameState> WavesProvider::MultiplayerGameState() {
    return Provider::Shared<ReactiveProperty<waves::MultiplayerGameState>>("WavesProvider.MultiplayerGameState");
}

std::shared_ptr<IWaveBuilderService> WavesProvider::WaveBuilderService() {
    return Provider::GetOrInstanciate<IWaveBuilderService>([] {
        // The item service is asked for twice, once for the builder and once for the luggage
        // generator. Bingo is passed as a function, without a call, and eccentrics as a lambda:
        // both may be registered after the builder exists, so they are looked up on use.
        return std::make_shared<waves::WaveBuilderService>(waves::WaveBuilderService::Sources{
            .passengerItems = PassengerItemsService(),
            .luggage = std::make_shared<LuggageGenerationService>(PassengerItemsProvider::GetItemShapes(),
                                                                  PassengerItemsService()),
            .looks = std::make_shared<PassengerTemplateFactory>(CharacterProvider::CharacterThemeRepository(),
                                                                GameModeRepository()),
            .configuration = WaveConfigurationRepository(),
            .skins = SkinsProvider::GetSkinsRepository(),
            .progression = round::WavesProgressionProvider::GetSpecialProgressionWavePassengers(),
            .bingo = BingoWaveService,
            .eccentrics =
                [] {
                    // Gives whatever is registered at that moment, with no fallback such as bingo
                    // has.
                    return Provider::Get<passengers::IEccentricPassengerRepository>(EccentricPassengerRepositoryKey);
                },
        });
    });
}

std::shared_ptr<PassengerItemsService> WavesProvider::PassengerItemsService() {
    return Provider::GetOrInstanciate<waves::PassengerItemsService>(
        [] {
            // Items depend on skin, game mode and feature toggles, so the service receives all
            // three sources beside the item repository.
            return std::make_shared<waves::PassengerItemsService>(
                PassengerItemsProvider::PassengerItemsRepository(), SkinsProvider::GetSkinsRepository(),
                GameModeRepository(), app_services::FeatureTogglesProvider::GetFeatureTogglesService());
        },
        "WavesProvider.PassengerItemsService");
}

// Call this before a wave is built if it is to carry a bingo target; until then the fake serves.
void WavesProvider::SetBingoWaveService(std::shared_ptr<round::IBingoWaveService> service) {
    Provider::Set<round::IBingoWaveService>(std::move(service), BingoWaveServiceKey);
}

// Registers under the key that the builder's lambda reads, so a builder made earlier can still
// find the repository.
void WavesProvider::SetEccentricPassengerRepository(
    std::shared_ptr<passengers::IEccentricPassengerRepository> repository) {
    Provider::Set<passengers::IEccentricPassengerRepository>(std::move(repository), EccentricPassengerRepositoryKey);
}

}  // namespace velmora::waves
