/*
 * Runs the attribution client as one object that outlives scenes, and turns its callbacks into
 * streams and remembered values. The first request for the tagger creates that object from the
 * settings and subscribes the campaign check to its conversion data. When the object starts, it
 * records the launch and reports an organic install through the same callback a real answer would
 * use.
 */
#include "app_services/analytics/attribution.h"

#include "app_services/analytics/analytics_client.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"
#include "foundation/settings/application_settings.h"
#include "foundation/settings/environment.h"

namespace velmora::app_services {
namespace {

using foundation::NimbelApplicationSettings;

constexpr AnalyticsClient Client{"appsflyer"};
constexpr auto IsNotOrganicKey = "should_use_other_strategy";
/// No campaign leads to a build on this platform.
constexpr auto OrganicInstall = R"({"af_status": "Organic"})";

}  // namespace

// Every environment but production counts as debug. The flag for conversion data keeps its default
// of true, so Start goes on to report the install.
AppsFlyerConfiguration AppsFlyerConfiguration::FromSettings() {
    return {.devKey = NimbelApplicationSettings::GetString("APPSFLYER_DEV_KEY"),
            .appId = NimbelApplicationSettings::GetString("STORE_APP_ID"),
            .oneLinkTemplateId = NimbelApplicationSettings::GetString("APPSFLYER_ONE_LINK_ID"),
            .isDebug = foundation::CurrentEnvironment::Value() != foundation::Environment::PRODUCTION};
}

AppsFlyerObjectScript& AppsFlyerObjectScript::Instance(std::optional<AppsFlyerConfiguration> configuration) {
    if (!instance_) {
        Object::Create("AppsFlyerObjectScript", [&](Object& object) {
            instance_ = object.Add<AppsFlyerObjectScript>();
            // Later calls skip this block, so an object first made without a configuration never
            // gets one, and its Start logs an error and sends nothing.
            instance_->configuration_ = std::move(configuration);
        });
    }
    return *instance_;
}

void AppsFlyerObjectScript::OnCreated() {
    // A second object removes itself, and the first stays in charge. The comparison with this is
    // needed because Instance also sets the reference and may have done so already.
    if (instance_ && instance_.Get() != this) return GetObject().Destroy();
    instance_ = this;
    GetObject().KeepAcrossScenes();
}

void AppsFlyerObjectScript::Start() {
    if (!configuration_) return Log::Error("Appsflyer SDK is not configure");
    // The developer key is a secret, so it is not written down with the rest.
    Client.Send("start", {{"app_id", configuration_->appId},
                          {"debug", configuration_->isDebug},
                          {"one_link_id", configuration_->oneLinkTemplateId},
                          {"custom_domain", configuration_->customDomain}});
    if (configuration_->getConversionData) OnConversionDataSuccess(OrganicInstall);
}

void AppsFlyerObjectScript::GenerateAppsFlyerLink() {
    Client.Send("generate_invite_link");
    inviteLinks.OnError(InvalidOperationException("Invitation links are not available on this platform"));
}

void AppsFlyerObjectScript::OnConversionDataSuccess(std::string_view json) {
    // Stored before it is published, so a subscriber that asks for the last data gets the new
    // value.
    lastConversionData_ = Json::Parse(json);
    conversionData.OnNext(lastConversionData_);
}

void AppsFlyerObjectScript::OnConversionDataFail(const std::string& error) {
    lastConversionData_ = Json::Object{{"convertion_data_error", true}};
    conversionData.OnError(Exception(error));
}

void AppsFlyerObjectScript::OnDeepLink(DeepLinkStatus status, Json parameters) {
    // Only a link that was found reaches the stream. The other outcomes leave just a flag in the
    // last parameters, and the stream stays open.
    if (status == DeepLinkStatus::Found) {
        lastDeepLinkParameters_ = parameters;
        deepLinks.OnNext(parameters);
    } else {
        lastDeepLinkParameters_ =
            Json::Object{{status == DeepLinkStatus::NotFound ? "deep_link_not_found" : "deep_link_error", true}};
    }
}

void UserCampaignInfo::TryToRecordAppFlyerCampaign(std::string_view conversionData) {
    // Searches the whole text without regard to case: "Non-organic" in any field sets the mark,
    // while "Organic" alone does not. Nothing here clears it again.
    if (text::Contains(text::ToLower(conversionData), "non-organic")) Preferences::SetInt(IsNotOrganicKey, 1);
}

bool UserCampaignInfo::IsNotOrganic() { return Preferences::GetInt(IsNotOrganicKey) == 1; }

std::shared_ptr<AppsFlyerTagger> AppsFlyerProvider::InstanceAppsFlyerTagger() {
    return Provider::GetOrInstanciate<AppsFlyerTagger>([] {
        Log::Info("Appsflyer Tagger Created");
        // The tagger does not use this object, but asking for it here is what brings the client to
        // life.
        auto& callbacks = AppsFlyerObjectScript::Instance(AppsFlyerConfiguration::FromSettings());
        // Without conversion data the install simply stays organic.
        callbacks.conversionData.Catch([] { return rx::Empty<Json>(); }).Subscribe(callbacks, [](const Json& data) {
            UserCampaignInfo::TryToRecordAppFlyerCampaign(data.Dump());
        });
        return std::make_shared<AppsFlyerTagger>();
    });
}

}  // namespace velmora::app_services
