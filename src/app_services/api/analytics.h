#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app_services/api/analytics_properties.h"
#include "app_services/api/event_categories.h"

namespace velmora::app_services {

/// The analytics facade that features use. It adds the current scene and the frame rate to every event.
class IAmplitudeService {
public:
    virtual ~IAmplitudeService() = default;

    virtual void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties = {}) = 0;
    virtual void SetUserProperty(std::string key, Json value) = 0;
    virtual void TagRevenueEvent(const RevenueProperties& revenue) = 0;
    virtual void SetScene(std::string sceneName) = 0;
};

struct AmplitudeProvider {
    static std::shared_ptr<IAmplitudeService> GetAmplitudeService();
};

/// Tags an event through the shared facade.
void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties = {});

}  // namespace velmora::app_services
