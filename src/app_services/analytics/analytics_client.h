#pragma once

#include <cstdint>
#include <string_view>

#include "app_services/api/analytics_properties.h"

namespace velmora::app_services {

/// The way to one analytics service. Nothing leaves the machine: each call becomes a line of JSON in the data
/// directory. It never throws and never logs, since errors in the log are themselves sent this way.
struct AnalyticsClient {
    static constexpr auto FileName = "analytics.jsonl";
    /// A file that has grown to this replaces the one before it, under the name with ".1" added.
    static constexpr std::uintmax_t MaxFileBytes = 2 << 20;

    std::string_view service;

    void Send(std::string_view name, const Properties& properties = {}) const noexcept;
};

}  // namespace velmora::app_services
