#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app_services/api/analytics_properties.h"
#include "app_services/api/event_categories.h"

namespace velmora::app_services {

/// The hub behind the analytics facade: it keeps the analytics user and hands events to the taggers as they are.
class IEventTagger {
public:
    virtual ~IEventTagger() = default;

    virtual void SetUserId(std::string id) = 0;
    virtual void SetUserProperty(std::string key, Json value) = 0;
    virtual void TagEvent(EventCategory category, std::string_view eventName, const Properties& properties = {}) = 0;
    virtual void TagRevenueEvent(const RevenueProperties& revenue) = 0;
};

struct VREventTaggerProvider {
    /// Empty until start-up has stored the hub.
    static std::shared_ptr<IEventTagger> GetEventTagger();
    static void SetEventTagger(std::shared_ptr<IEventTagger> tagger);
};

}  // namespace velmora::app_services
