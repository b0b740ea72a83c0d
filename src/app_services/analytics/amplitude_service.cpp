/*
 * Adds shared properties to events and passes them to the hub that the locator holds. The free
 * TagEvent goes through the provider to the service, which merges the scene, the frame rates and
 * the tracked properties with the event's own. User properties and revenue go to the hub as they
 * come. The scene name is the only state kept here, so SetScene has to be called at each change of
 * scene.
 */
#include "app_services/analytics/tracked_properties.h"
#include "app_services/api/analytics.h"
#include "app_services/api/event_tagger.h"
#include "foundation/locator/provider.h"
#include "foundation/monitoring/fps_tracker.h"

namespace velmora::app_services {
namespace {

/// Looks the hub up at each call, so that what is tagged before start-up has built one is dropped harmlessly.
class AmplitudeService final : public IAmplitudeService {
public:
    void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties) override {
        if (const auto hub = Hub()) hub->TagEvent(category, eventName, CommonProperties().Merge(properties));
    }
    void SetUserProperty(std::string key, Json value) override {
        if (const auto hub = Hub()) hub->SetUserProperty(std::move(key), std::move(value));
    }
    void TagRevenueEvent(const RevenueProperties& revenue) override {
        if (const auto hub = Hub()) hub->TagRevenueEvent(revenue);
    }
    void SetScene(std::string sceneName) override { scene_ = std::move(sceneName); }

private:
    static std::shared_ptr<IEventTagger> Hub() { return VREventTaggerProvider::GetEventTagger(); }

    // Gathered at the call, not when the hub's queue gets to the event, so the figures describe
    // the moment of tagging.
    Properties CommonProperties() const {
        const auto [min, max, average] = foundation::FpsTrackerRepository::GetFromProvider()->GetData();
        const Properties common{
            {"current_scene", scene_}, {"fps_min", min}, {"fps_max", max}, {"fps_average", average}};
        return common.Merge(TrackedProperties::Shared()->GetProperties());
    }

    // Empty until the first SetScene, and events tagged before that carry it so.
    std::string scene_;
};

}  // namespace

std::shared_ptr<IAmplitudeService> AmplitudeProvider::GetAmplitudeService() {
    return Provider::Service<IAmplitudeService, AmplitudeService>("AmplitudeProvider.IAmplitudeService");
}

std::shared_ptr<IEventTagger> VREventTaggerProvider::GetEventTagger() { return Provider::Get<IEventTagger>(); }

void VREventTaggerProvider::SetEventTagger(std::shared_ptr<IEventTagger> tagger) {
    Provider::Set<IEventTagger>(std::move(tagger));
}

void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties) {
    AmplitudeProvider::GetAmplitudeService()->TagEvent(category, eventName, properties);
}

}  // namespace velmora::app_services
