#include "app_services/remote_config/remote_runtimes.h"

#include "backend/api/user_login.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services_provider.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "foundation/locator/provider.h"
#include "foundation/settings/environment.h"

namespace velmora::app_services {
namespace {

using backend::PlatformServicesProvider;

constexpr auto FallbackCountry = "US";

/// In English, as the back-end segments by it.
std::string_view SystemLanguageName() {
    static constexpr std::pair<std::string_view, std::string_view> Names[]{
        {"en", "English"},    {"es", "Spanish"},  {"pt", "Portuguese"}, {"fr", "French"}, {"de", "German"},
        {"it", "Italian"},    {"ar", "Arabic"},   {"zh", "Chinese"},    {"nl", "Dutch"},  {"hi", "Hindi"},
        {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pl", "Polish"}, {"ru", "Russian"},
        {"sv", "Swedish"},    {"tr", "Turkish"},  {"uk", "Ukrainian"},
    };
    const std::string language = text::Split(Device::Locale(), '-')[0];
    for (const auto& [code, name] : Names)
        if (code == language) return name;
    return "Unknown";
}

void LogFailure() { Log::Error("{}", Error::Current().ToString()); }

Task<std::string> GetCountryCode() {
    try {
        co_return (co_await PlatformServicesProvider::GetCounty()).countryCode;
    } catch (...) {
        LogFailure();
        co_return FallbackCountry;
    }
}

Task<std::string> GetUserAppId() {
    co_return (co_await backend::UserLoginProvider::LoggedInUserService()->GetUserCredential().First()).GetUserAppId();
}

Task<> Sync(std::string userId, std::string country) {
    try {
        const auto tag = foundation::CurrentPlatform::IsMobile() ? "mobile" : "oculus";
        co_await PlatformServicesProvider::RemoteConfigurations()->SyncConfigurations(
            userId, backend::PlatformType::Android, Device::GameVersion(), country, tag);
    } catch (...) {
        LogFailure();
    }
    Log::Info("[RemoteConfigurationsRuntime] Synced configurations");
}

Task<> FetchConfigurations() {
    Log::Info("[RemoteConfigurationsRuntime] Initialize RemoteConfigurationRuntime");
    try {
        const std::string country = co_await GetCountryCode();
        co_await Sync(co_await GetUserAppId(), country);
    } catch (...) {
        LogFailure();
    }
}

Task<> PostulateUserForCampaign(std::string userId) {
    Log::Info("[ABTesterRuntime] Postulating user {}", userId);
    try {
        const std::string country = co_await GetCountryCode();
        const auto campaign = co_await ABTesterProvider::AbTesterService()->PostulateUser(
            userId, Device::GameVersion(), SystemLanguageName(), country,
            backend::UserLoginProvider::GetIsNewUser()->Execute(), backend::TargetPlatform::Android);
        if (campaign)
            Log::Info("[ABTesterRuntime] Successfully postulated user for campaign: {} - {} - Segment: {}",
                      campaign->id, campaign->tag, campaign->segment);
    } catch (...) {
        Log::Error("[ABTesterRuntime] Error postulating user for campaign: {}", Error::Current().Message());
    }
}

Task<> Enrol() {
    Log::Info("[ABTesterRuntime] Initialize ABTesterRuntime");
    try {
        co_await PostulateUserForCampaign(co_await GetUserAppId());
    } catch (...) {
        Log::Error("[ABTesterRuntime] Error during initialization: {}", Error::Current().Message());
    }
}

}  // namespace

Observable<Unit> RemoteConfigurationsRuntime::Initialize() { return rx::FromTask(FetchConfigurations); }

Observable<Unit> ABTesterRuntime::Initialize() { return rx::FromTask(Enrol); }

std::shared_ptr<backend::AbTesterService> ABTesterProvider::AbTesterService() {
    return Provider::GetOrInstanciate<backend::AbTesterService>(
        [] { return PlatformServicesProvider::GetPlatformServices()->AbTester(); }, "ABTester.Service");
}

}  // namespace velmora::app_services
