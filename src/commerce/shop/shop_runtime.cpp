/*
 * Starts the shop when its feature is switched on. It fetches the catalogue for the logged-in
 * player, raises the initialised flag, reports the assigned products to analytics and, after a
 * pause, synchronises the player's resources.
 */
#include "commerce/shop/shop_runtime.h"

#include <fmt/ranges.h>

#include "app_services/api/analytics.h"
#include "app_services/api/feature_toggles.h"
#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "commerce/api/user_resources.h"
#include "commerce/shop/shop.h"

namespace velmora::commerce {
namespace {

constexpr auto SynchronisationDelay = 5s;

Observable<Unit> FetchCatalogueFor(const backend::UserCredential& player) {
    Log::Info("[Shop Runtime] Started Shop Initialization");
    return backend::PlatformServicesProvider::GetPlatformServices()
        ->Purchases()
        ->InitializePurchases(player.GetUserAppId())
        .DoOnError([](const Error& error) { Log::Error("{}", error.ToString()); });
}

// The flag goes up first, so that readers of the catalogue need not wait for the report to
// analytics.
Observable<Unit> Open() {
    ShopProvider::IsShopInitialized().Set(true);
    Log::Info("[Shop Runtime] Shop Initialized");
    return ShopProvider::GetRemoteForcedProduct()
        ->Execute()
        .Do([](const std::vector<std::string>& ids) {
            app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty(
                "iap_assigned", fmt::to_string(fmt::join(ids, ",")));
        })
        .AsUnit();
}

// Catch stands before ContinueWith, so a failed login or fetch ends as a plain completion and Open
// still runs. Code that waits for the flag is released even without a catalogue.
Observable<Unit> InitializeCatalogue() {
    return backend::UserLoginProvider::LoggedInUserService()
        ->GetUserCredential()
        .SelectMany(FetchCatalogueFor)
        .Catch([] { return rx::Empty(); })
        .ContinueWith(Open);
}

}  // namespace

Observable<Unit> ShopRuntime::Initialize() {
    return rx::Defer([] {
        // Defer reads the toggle on subscription, not when Initialize is called. With the shop
        // off, the flag stays false.
        if (!app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsShopEnabled)) return rx::Return();
        const auto synchronize = UserResourcesProvider::GetSynchronizeUserResources()->Execute();
        return rx::Concat<Unit>({InitializeCatalogue(), rx::Timer(SynchronisationDelay), synchronize});
    });
}

}  // namespace velmora::commerce
