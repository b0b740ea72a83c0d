/*
 * Keeps named values in a plain vector, searched from the front by key. The initializer list and
 * Merge both put entries in through Add, so a key occurs at most once, and the lookups rely on
 * that.
 */
#include <algorithm>

#include "app_services/api/analytics_properties.h"
#include "engine/core/log.h"

namespace velmora::app_services {

Properties::Properties(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
}

// A known key is overwritten in place, so {a: 1, b: 2} with Add("a", 3) becomes {a: 3, b: 2}. Only
// a new key goes to the end.
void Properties::Add(std::string key, Json value) {
    if (const auto entry = std::ranges::find(entries_, key, &Entry::first); entry != entries_.end()) {
        entry->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

void Properties::Remove(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

bool Properties::ContainsKey(std::string_view key) const {
    return std::ranges::count(entries_, key, &Entry::first) > 0;
}

// The reference points into the vector, so it must not be kept across a later Add or Remove.
const Json& Properties::operator[](std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) throw KeyNotFoundException(fmt::format("No property \"{}\"", key));
    return entry->second;
}

Properties Properties::Merge(const Properties& other) const {
    Properties merged = *this;
    for (const auto& [key, value] : other) merged.Add(key, value);
    return merged;
}

std::string Properties::GetLog() const {
    std::string log;
    for (const auto& [key, value] : entries_) {
        // Null logs as nothing and a string as its bare text; other kinds go through Dump.
        const auto text = value.Is(Json::Kind::Null)     ? ""
                          : value.Is(Json::Kind::String) ? value.AsString()
                                                         : value.Dump();
        log += fmt::format("Key: {} - Value: {}\n", key, text);
    }
    return log;
}

}  // namespace velmora::app_services
