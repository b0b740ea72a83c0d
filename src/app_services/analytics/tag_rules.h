#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_services/api/analytics_properties.h"

namespace velmora::app_services {

using EventKeys = std::vector<std::string>;
/// Whether an event key may pass. Rules are told apart by identity.
using TagRule = std::shared_ptr<const std::function<bool(std::string_view eventKey)>>;

TagRule CustomRule(std::function<bool(std::string_view eventKey)> shouldTag);
TagRule AcceptOnly(EventKeys tagsToAccept);
/// Follows later changes of the list.
TagRule AcceptRule(std::shared_ptr<const EventKeys> tagsToAccept);
TagRule RejectOnly(EventKeys tagsToIgnore);

/// Which events each tagger gets: those that all the rules under its id accept.
class RuleSet {
public:
    void AddRule(TagRule rule, const std::string& taggerId);
    bool ShouldTag(std::string_view taggerId, std::string_view eventKey) const;

private:
    std::map<std::string, std::vector<TagRule>, std::less<>> rules_;
};

struct RulesProvider {
    static TagRule AppsFlyerRules() { return AcceptOnly({"current_conversion_value"}); }
};

/// An event with the properties that it must carry.
struct AnalyticEvent {
    std::string key;
    std::vector<std::string> requiredProperties;

    bool HasRequieredProperties(const Properties& properties) const;
};

/// The text of "Data/analytics-config.yml" in the working directory. Throws FileException when it is missing.
std::string LoadAnalyticsConfig();

}  // namespace velmora::app_services
