#pragma once

#include "backend/configuration/geoip.h"
#include "backend/platform/platform_services.h"

namespace velmora::backend {

/// The id of the back-end's session user, read at each call. Throws when there is none.
class IGetUserId {
public:
    virtual ~IGetUserId() = default;

    virtual std::string Execute() const = 0;
};

/// The root as the application settings describe it, with authorization in place, and the services on it.
struct PlatformServicesProvider {
    static std::shared_ptr<PlatformServices> GetPlatformServices();
    static std::shared_ptr<ReactiveWebClient> GetWebClient();

    static std::shared_ptr<UsersService> UserService() { return GetPlatformServices()->Users(); }
    static std::shared_ptr<backend::ProfileService> ProfileService() { return GetPlatformServices()->Profile(); }
    static std::shared_ptr<UserResourcesServices> UserResources() { return GetPlatformServices()->UserResources(); }
    static std::shared_ptr<RemoteConfigurationsService> RemoteConfigurations() {
        return GetPlatformServices()->RemoteConfigurations();
    }

    static std::shared_ptr<IGetUserId> GetUserId();
    /// Asks the back-end anew each time.
    static Observable<GeoipInformation> GetCounty();
};

}  // namespace velmora::backend
