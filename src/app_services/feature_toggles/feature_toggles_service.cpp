/*
 * Answers whether a feature is on, first from the remote configuration and otherwise from defaults
 * that are read from the content once, when the service is built.
 */
#include <map>

#include "app_services/api/feature_toggles.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services_provider.h"
#include "engine/core/content.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {
namespace {

class FeatureTogglesService final : public IFeatureToggleService {
public:
    FeatureTogglesService() {
        // Of an id that is listed twice, the first entry counts.
        for (const auto& entry : Content::ReadJson("settings/DefaultFeatureToggleValues.json")["values"].Items()) {
            defaults_.emplace(entry.Get<std::string>("featureId"), entry.Get<bool>("value"));
        }
    }

    bool IsFeatureEnabled(std::string_view featureId) const override {
        // A remote value wins even when it is false, so a default of true is then not looked at.
        // An id found in neither place counts as off.
        if (const auto remote = backend::PlatformServicesProvider::RemoteConfigurations()->GetConfiguration(featureId))
            return remote->AsBool();
        const auto fallback = defaults_.find(featureId);
        return fallback != defaults_.end() && fallback->second;
    }

private:
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, bool, std::less<>> defaults_;
};

}  // namespace

std::shared_ptr<IFeatureToggleService> FeatureTogglesProvider::GetFeatureTogglesService() {
    return Provider::Service<IFeatureToggleService, FeatureTogglesService>("FeatureTogglesProvider.Service");
}

bool IsFeatureEnabled(std::string_view featureId) {
    return FeatureTogglesProvider::GetFeatureTogglesService()->IsFeatureEnabled(featureId);
}

}  // namespace velmora::app_services
