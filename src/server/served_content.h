#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/content.h"

namespace velmora::server {

/// What the server hands out, read once from content/server/.
struct ServedContent {
    /// A counter that every account has and that the game may change by itself.
    struct Resource {
        std::string name;
        std::int64_t initialAmount;
        std::int64_t minimumAmount;
        std::int64_t maximumAmount;
    };

    struct Item {
        std::string id;
        std::int64_t quantity;
    };

    struct Product {
        std::string id;
        std::vector<std::string> tags;
        std::vector<Item> items;
        std::map<std::string, std::vector<Item>> tradePrices;  ///< By payment method id.
        Json published;
    };

    /// No address database ships with the server, so all its players are taken to be in one country.
    struct Audience {
        std::string countryCode;
        std::string countryName;
        std::string campaignId;  ///< Empty when no A/B campaign runs.
        std::vector<std::string> segments;
    };

    /// The remote values and the toggles as the text of one object. "{server}" stands for the server's own address.
    std::string remoteValues;
    std::map<std::string, std::string> pictures;  ///< PNG bytes by file name.
    Audience audience;
    std::vector<Resource> resources;
    std::vector<Product> products;

    /// Throws an error that names the file and the field that is wrong.
    static ServedContent Load();
    static Product ReadProduct(const ContentNode& node);
};

}  // namespace velmora::server
