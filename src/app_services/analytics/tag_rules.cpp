/*
 * Builds rules as shared predicates over event keys and decides with them which events a tagger
 * gets. The accept and reject rules all end in CustomRule, which makes a new rule object on each
 * call.
 */
#include "app_services/analytics/tag_rules.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace velmora::app_services {

TagRule CustomRule(std::function<bool(std::string_view)> shouldTag) {
    return std::make_shared<TagRule::element_type>(std::move(shouldTag));
}

TagRule AcceptRule(std::shared_ptr<const EventKeys> tagsToAccept) {
    return CustomRule([tagsToAccept](std::string_view key) { return std::ranges::count(*tagsToAccept, key) > 0; });
}

TagRule AcceptOnly(EventKeys tagsToAccept) { return AcceptRule(std::make_shared<EventKeys>(std::move(tagsToAccept))); }

TagRule RejectOnly(EventKeys tagsToIgnore) {
    // Negates an accept rule over the same list, so an empty list rejects nothing, while
    // AcceptOnly with an empty list accepts nothing.
    return CustomRule([listed = AcceptOnly(std::move(tagsToIgnore))](std::string_view key) { return !(*listed)(key); });
}

void RuleSet::AddRule(TagRule rule, const std::string& taggerId) {
    std::vector<TagRule>& rules = rules_[taggerId];
    // Compares pointers: the same rule added twice is kept once, but two rules built from equal
    // lists are both kept.
    if (std::ranges::count(rules, rule) == 0) rules.push_back(std::move(rule));
}

bool RuleSet::ShouldTag(std::string_view taggerId, std::string_view eventKey) const {
    const auto found = rules_.find(taggerId);
    // An id without rules accepts every event.
    return found == rules_.end() ||
           std::ranges::all_of(found->second, [&](const TagRule& rule) { return (*rule)(eventKey); });
}

bool AnalyticEvent::HasRequieredProperties(const Properties& properties) const {
    return std::ranges::all_of(requiredProperties,
                               [&](const std::string& name) { return properties.ContainsKey(name); });
}

std::string LoadAnalyticsConfig() {
    const std::string path = "Data/analytics-config.yml";
    if (const auto text = ReadFile(path)) return *text;
    throw FileException("Could not find file " + path);
}

}  // namespace velmora::app_services
