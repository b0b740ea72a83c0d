#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace velmora::app_services {

/// The named values of an analytics event or user, in the order they were first added.
class Properties {
public:
    using Entry = std::pair<std::string, Json>;

    Properties() = default;
    Properties(std::initializer_list<Entry> entries);

    /// Sets the key, replacing any value it had.
    void Add(std::string key, Json value);
    void Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const;
    /// Throws for a missing key.
    const Json& operator[](std::string_view key) const;

    /// Both sets in one. On a shared key the other's value wins and keeps this set's position.
    [[nodiscard]] Properties Merge(const Properties& other) const;
    std::string GetLog() const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

/// One purchase, as the analytics services want it.
struct RevenueProperties {
    std::string productId;
    int quantity = 0;
    double price = 0;  ///< In the reference currency.
    std::string receipt;
    std::string receiptSignature;
    double localizedPrice = 0;  ///< In the buyer's currency.
    std::string isoCurrencyCode;
    double conversionRate = 0;  ///< 0 when unknown.
};

}  // namespace velmora::app_services
