/*
 * Hands out the bingo actions, the card's repository and the wave service under fixed keys, and
 * prepares them at start-up. Initialize stores the configuration first, then gives the wave
 * builder its services, and only then looks at the card, which it keeps while unfinished and
 * otherwise draws anew. The configuration and the white list live in statics, so they must be set
 * before anything built from them is requested.
 */
#include "round/bingo/bingo_provider.h"

#include "app_services/api/feature_toggles.h"
#include "foundation/locator/provider.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "round/bingo/bingo_actions.h"
#include "round/bingo/bingo_repository.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using FeatureToggleIds = app_services::FeatureTogglesIds;

struct Stored {
    // BingoWaveService takes its own copy when it is built, so a later InitBingoProvider does not
    // change a service that already exists.
    static inline BingoWaveConfiguration configuration;
    static inline std::vector<std::string> whiteList;
};

}  // namespace

std::shared_ptr<CreateBingo> BingoProvider::CreateBingoAction() {
    return Provider::Service<round::CreateBingo>("BingoProvider.CreateBingo");
}
std::shared_ptr<GetBingo> BingoProvider::GetBingoAction() {
    return Provider::Service<round::GetBingo>("BingoProvider.GetBingo");
}
std::shared_ptr<MarkSquare> BingoProvider::MarkSquareAction() {
    return Provider::Service<round::MarkSquare>("BingoProvider.MarkSquare");
}
std::shared_ptr<IBingoRepository> BingoProvider::BingoRepository() {
    return Provider::Service<IBingoRepository, round::BingoRepository>("BingoProvider.BingoRepository");
}
std::shared_ptr<IBingoWaveService> BingoProvider::BingoWaveService() {
    return Provider::GetOrInstanciate<IBingoWaveService>(
        [] { return std::make_shared<round::BingoWaveService>(Stored::configuration); },
        "BingoProvider.BingoWaveService");
}
const std::vector<std::string>& BingoProvider::WhiteList() { return Stored::whiteList; }
void BingoProvider::InitBingoProvider(BingoWaveConfiguration configuration, std::vector<std::string> whiteList) {
    Stored::configuration = std::move(configuration);
    Stored::whiteList = std::move(whiteList);
}

Observable<Unit> BingoInitializerRuntimeBehavior::Initialize() {
    return rx::Call([this] {
        const auto eccentrics = passengers::PassengerProvider::EccentricPassengerRepository();
        eccentrics->LoadPointers();
        BingoProvider::InitBingoProvider(bingoWaveConfigurationData, bingoWhiteList);
        // Both services are handed over before the feature check, so the wave builder receives
        // them even when bingo is switched off.
        waves::WavesProvider::SetBingoWaveService(BingoProvider::BingoWaveService());
        waves::WavesProvider::SetEccentricPassengerRepository(eccentrics);
        if (!app_services::IsFeatureEnabled(FeatureToggleIds::IsBingoEnabled)) return;

        // The shared defaults take the configured size even when the stored card is kept; that
        // card retains its own width and height.
        BingoConstants::BingoDefaultWidth = bingoWidth;
        BingoConstants::BingoDefaultHeight = bingoHeight;
        BingoConstants::EccentricCharactersPerBingo = eccentricCharactersPerBingo;
        const auto bingo = BingoProvider::GetBingoAction()->Execute();
        // An unfinished card survives a restart with its marks. A missing, unreadable or completed
        // one falls through and is replaced.
        if (bingo && !bingo->IsCompleted()) return;
        BingoProvider::CreateBingoAction()->Execute(bingoWidth, bingoHeight, eccentricCharactersPerBingo);
    });
}

}  // namespace velmora::round
