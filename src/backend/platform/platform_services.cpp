/*
 * Keeps the current root in one process-wide slot, which With fills, Instance reads and Destroy
 * clears. Request turns a path into a request on the root's own client. The accessors hand out one
 * service of each kind, built from a copy of the root that first asked for it. A service already
 * made therefore goes on with its old address, game id and client after With or Destroy has
 * changed the slot.
 */
#include "backend/platform/platform_services.h"

#include "backend/configuration/ab_tester.h"
#include "backend/configuration/geoip.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/process_wide.h"
#include "backend/purchases/purchase_service.h"
#include "backend/resources/user_resources.h"
#include "backend/users/profile_service.h"
#include "backend/users/users_service.h"
#include "engine/core/text.h"

namespace velmora::backend {

std::shared_ptr<PlatformServices> PlatformServices::With(std::string apiUrl, std::string gameId,
                                                         std::shared_ptr<ReactiveWebClient> webClient) {
    // Checked before the slot is touched, so a refused call leaves the earlier root current.
    if (apiUrl.empty() || gameId.empty() || !webClient) {
        throw PlatformServicesInitializationException("Initialization values cannot be empty or null");
    }
    // Paths bring their own leading slash: "host/api/" becomes "host/api", and "/games" then gives
    // "host/api/games" without a double slash.
    if (apiUrl.ends_with('/')) apiUrl.pop_back();
    return ProcessWide<PlatformServices>::Slot() =
               std::make_shared<PlatformServices>(PlatformServices{apiUrl, gameId, webClient});
}

std::shared_ptr<PlatformServices> PlatformServices::Instance() {
    // The copy keeps the root alive for the caller even if Destroy runs meanwhile.
    if (const auto current = ProcessWide<PlatformServices>::Slot()) return current;
    throw PlatformServicesInitializationException(
        "Platform Services was not initialized. Please use PlatformServices.With to initialize");
}

void PlatformServices::Destroy() { ProcessWide<PlatformServices>::Slot() = nullptr; }

HttpWebRequest PlatformServices::Request(HttpMethod method, std::string_view path,
                                         const std::optional<std::string>& userId) const {
    const auto request = webClient->Request(method, apiUrl + std::string(path));
    // The game id is filled in only where the path asks for it. The user id is filled in whenever
    // the caller gives one, with no look at the path.
    if (text::Contains(path, ":gameId")) request.ReplacePathParam("gameId", gameId);
    if (userId) request.ReplacePathParam("userId", *userId);
    return request;
}

std::shared_ptr<UsersService> PlatformServices::Users() const {
    return ProcessWide<UsersService>::Get(*this, SessionManager::Default());
}
std::shared_ptr<ProfileService> PlatformServices::Profile() const { return ProcessWide<ProfileService>::Get(*this); }
std::shared_ptr<RemoteConfigurationsService> PlatformServices::RemoteConfigurations() const {
    return ProcessWide<RemoteConfigurationsService>::Get(*this);
}
std::shared_ptr<GeoipService> PlatformServices::Geoip() const { return ProcessWide<GeoipService>::Get(*this); }
std::shared_ptr<AbTesterService> PlatformServices::AbTester() const { return ProcessWide<AbTesterService>::Get(*this); }
std::shared_ptr<UserResourcesServices> PlatformServices::UserResources() const {
    return ProcessWide<UserResourcesServices>::Get(*this);
}
std::shared_ptr<PurchaseService> PlatformServices::Purchases() const {
    return ProcessWide<PurchaseService>::Get(*this);
}

}  // namespace velmora::backend
