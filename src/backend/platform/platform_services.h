#pragma once

#include "backend/web/web_client.h"

namespace velmora::backend {

using PlatformServicesInitializationException =
    NamedException<"Velmora.Platform.PlatformServicesInitializationException">;

class AbTesterService;
class GeoipService;
class ProfileService;
class PurchaseService;
class RemoteConfigurationsService;
class UserResourcesServices;
class UsersService;

/// The root of the back-end client: where the server is, which game this is, and the client to ask it with.
struct PlatformServices {
    std::string apiUrl;
    std::string gameId;
    std::shared_ptr<ReactiveWebClient> webClient;

    /// Makes a root and keeps it as the current one.
    static std::shared_ptr<PlatformServices> With(std::string apiUrl, std::string gameId,
                                                  std::shared_ptr<ReactiveWebClient> webClient);
    static std::shared_ptr<PlatformServices> Instance();
    static void Destroy();

    /// A request for a path of the back-end, with ":gameId" filled in, and ":userId" when one is given.
    HttpWebRequest Request(HttpMethod method, std::string_view path,
                           const std::optional<std::string>& userId = {}) const;

    // There is one of each in the process. It keeps a copy of the first root that asked for it.
    std::shared_ptr<UsersService> Users() const;
    std::shared_ptr<ProfileService> Profile() const;
    std::shared_ptr<RemoteConfigurationsService> RemoteConfigurations() const;
    std::shared_ptr<GeoipService> Geoip() const;
    std::shared_ptr<AbTesterService> AbTester() const;
    std::shared_ptr<UserResourcesServices> UserResources() const;
    std::shared_ptr<PurchaseService> Purchases() const;
};

}  // namespace velmora::backend
