#pragma once

#include <optional>

#include "app_services/analytics/taggers.h"
#include "engine/scene/component.h"

namespace velmora::app_services {

struct AppsFlyerConfiguration {
    static AppsFlyerConfiguration FromSettings();

    std::string devKey;
    std::string appId;
    std::string oneLinkTemplateId;
    bool getConversionData = true;
    bool isDebug = false;
    std::string customDomain;
};

enum class DeepLinkStatus { Found, NotFound, Error };

/// Starts the attribution client and takes its callbacks. There is one for the whole run. A failure that the client
/// reports ends the matching stream.
class AppsFlyerObjectScript final : public Component {
public:
    /// Makes it when there is none; only then does the configuration count.
    static AppsFlyerObjectScript& Instance(std::optional<AppsFlyerConfiguration> configuration = {});

    Subject<Json> conversionData;
    Subject<Json> deepLinks;
    Subject<std::string> appOpenAttribution;
    Subject<std::string> inviteLinks;
    Subject<std::string> storeLinks;

    const Json& LastConversionData() const { return lastConversionData_; }
    const Json& LastDeepLinkParameters() const { return lastDeepLinkParameters_; }
    void GenerateAppsFlyerLink();

    // What the client calls.

    void OnConversionDataSuccess(std::string_view json);
    void OnConversionDataFail(const std::string& error);
    void OnDeepLink(DeepLinkStatus status, Json parameters = {});

private:
    void OnCreated() override;
    void Start() override;

    static inline Ref<AppsFlyerObjectScript> instance_;

    std::optional<AppsFlyerConfiguration> configuration_;
    Json lastConversionData_;
    Json lastDeepLinkParameters_;
};

/// Remembers for good that the install came through a paid campaign.
struct UserCampaignInfo {
    static void TryToRecordAppFlyerCampaign(std::string_view conversionData);
    static bool IsNotOrganic();
};

struct AppsFlyerProvider {
    /// Its first request in a start sets the attribution client up.
    static std::shared_ptr<AppsFlyerTagger> InstanceAppsFlyerTagger();
};

}  // namespace velmora::app_services
