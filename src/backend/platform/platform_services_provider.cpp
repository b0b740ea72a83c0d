/*
 * Builds the root from the application settings and hands it out through the locator, along with
 * its client and the user id lookup. Making the root first makes the client, then the users
 * service, and last joins the two with the proxy that refreshes tokens.
 */
#include "backend/platform/platform_services_provider.h"

#include "backend/platform/authorization.h"
#include "backend/web/request_log.h"
#include "foundation/locator/provider.h"
#include "foundation/settings/application_settings.h"

namespace velmora::backend {

std::shared_ptr<PlatformServices> PlatformServicesProvider::GetPlatformServices() {
    return Provider::GetOrInstanciate<PlatformServices>([] {
        using Settings = foundation::NimbelApplicationSettings;
        const auto root = PlatformServices::With(Settings::GetString("PLATFORM_SERVICES_API_URL"),
                                                 Settings::GetString("GAME_ID"), GetWebClient());
        // This has to come after With: the proxy needs the users service, which needs a root,
        // which needs the client.
        root->webClient->SetResponseProxy(std::make_shared<ResponseAuthorizationProxy>(root->Users()));
        return root;
    });
}

std::shared_ptr<ReactiveWebClient> PlatformServicesProvider::GetWebClient() {
    return Provider::GetOrInstanciate<ReactiveWebClient>([] {
        // Reads the same default session that the users service is given, so a token refreshed
        // there goes out with the next request.
        return ReactiveWebClientBuilder::New()
            .AddRequestProxy(std::make_shared<RequestAuthorizationProxy>(SessionManager::Default()))
            .WithLogger(std::make_shared<EditorWebClientLogger>(true))
            .Build();
    });
}

namespace {

struct GetUserIdAction final : IGetUserId {
    std::string Execute() const override { return SessionManager::Default()->UserId(); }
};

}  // namespace

std::shared_ptr<IGetUserId> PlatformServicesProvider::GetUserId() {
    return Provider::Service<IGetUserId, GetUserIdAction>();
}

Observable<GeoipInformation> PlatformServicesProvider::GetCounty() {
    return GetPlatformServices()->Geoip()->SynchronizeGeoipInformation();
}

}  // namespace velmora::backend
