/*
 * Puts three app services of its own into the locator, so that a test can read what the game
 * reports and decide what the game is told. Each outer class shares one inner service with the
 * locator: its constructor registers the service, and the test then reads or fills the same
 * object's maps through the outer class. The toggles and remote values are looked up at each
 * query, so a value set in mid-test counts from the next query on.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_services/api/event_tagger.h"
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "foundation/locator/provider.h"

// Each of these takes its service's place in the locator when it is made. Keep one as a member of a GameTest.
namespace velmora {

/// Keeps what the game sends to analytics.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() { app_services::VREventTaggerProvider::SetEventTagger(hub_); }

    /// The properties of each event sent under this key, such as "gpy_stamp".
    const std::vector<app_services::Properties>& Events(const std::string& key) const { return hub_->events[key]; }
    const app_services::Properties& User() const { return hub_->user; }

private:
    struct Hub final : app_services::IEventTagger {
        void SetUserId(std::string id) override { user.Add("user_id", id); }
        void SetUserProperty(std::string key, Json value) override { user.Add(key, value); }
        void TagEvent(app_services::EventCategory category, std::string_view name,
                      const app_services::Properties& properties) override {
            // The prefix "gpy" and the name "stamp" make the key "gpy_stamp". Events of one key
            // keep the order in which they were sent.
            events[std::string(category.prefix) + "_" + std::string(name)].push_back(properties);
        }
        void TagRevenueEvent(const app_services::RevenueProperties& revenue) override {
            // Revenue comes without a category, so it has a fixed key. Of its properties only the
            // product id is kept for the test.
            events["revenue"].push_back({{"product_id", revenue.productId}});
        }

        std::map<std::string, std::vector<app_services::Properties>> events;
        app_services::Properties user;
    };

    std::shared_ptr<Hub> hub_ = std::make_shared<Hub>();
};

/// The shipped toggles, but for those that the test sets.
class ToggleOverrides {
public:
    ToggleOverrides() {
        Provider::Set<app_services::IFeatureToggleService>(service_, "FeatureTogglesProvider.Service");
    }

    void Set(const std::string& featureId, bool enabled) { service_->overrides[featureId] = enabled; }

private:
    struct Service final : app_services::IFeatureToggleService {
        bool IsFeatureEnabled(std::string_view featureId) const override {
            const auto set = overrides.find(featureId);
            // A feature set to false is still found here, so an override can switch a shipped
            // feature off as well as on.
            return set != overrides.end() ? set->second : shipped->IsFeatureEnabled(featureId);
        }

        // Fetched while this object is being made, which is before the constructor of
        // ToggleOverrides registers it. In the other order the locator would hand back this very
        // service, and a feature without an override would call itself without end.
        std::shared_ptr<IFeatureToggleService> shipped =
            app_services::FeatureTogglesProvider::GetFeatureTogglesService();
        std::map<std::string, bool, std::less<>> overrides;
    };

    std::shared_ptr<Service> service_ = std::make_shared<Service>();
};

/// A remote configuration that holds only what the test sets.
class RemoteValues {
public:
    RemoteValues() { Provider::Set<app_services::IRemoteConfigService>(service_); }

    void Set(const std::string& key, std::string value) { service_->values[key] = std::move(value); }

private:
    struct Service final : app_services::IRemoteConfigService {
        std::string GetConfig(std::string_view key) const override {
            const auto value = values.find(key);
            return value != values.end() ? value->second : "";
        }
        int GetIntConfig(std::string_view key) const override {
            // The values are kept as JSON text: "7" reads as 7, and text that does not parse reads
            // as 0.
            return int(GetJsonConfig(key).value_or(0).AsInteger());
        }
        float GetFloatConfig(std::string_view key) const override {
            return float(GetJsonConfig(key).value_or(0).AsReal());
        }
        std::optional<Json> GetJsonConfig(std::string_view key) const override {
            return Json::TryParse(GetConfig(key));
        }

        std::map<std::string, std::string, std::less<>> values;
    };

    std::shared_ptr<Service> service_ = std::make_shared<Service>();
};

}  // namespace velmora
