#pragma once

#include "app_services/api/analytics_properties.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {

/// Properties that go with every event tagged through the facade from now on.
class TrackedProperties {
public:
    static constexpr auto ComfortModeKey = "comfort_mode";
    static constexpr auto SittingHeightKey = "sitting_height";
    static constexpr auto StandingHeightKey = "standing_height";

    static std::shared_ptr<TrackedProperties> Shared() { return Provider::Service<TrackedProperties>(); }

    void Track(std::string key, Json value) { properties_.Add(std::move(key), std::move(value)); }
    const Properties& GetProperties() const { return properties_; }

private:
    Properties properties_;
};

}  // namespace velmora::app_services
