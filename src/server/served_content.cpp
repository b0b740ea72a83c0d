/*
 * Reads the JSON files and pictures under server/ into one ServedContent and checks them on the
 * way, so that a mistake stops the load instead of reaching a player. Load calls one reader for
 * each part. The readers report a broken rule through Require on the node at fault. Remote values
 * and products are kept in the form they are sent in, next to the few fields the server needs
 * itself.
 */
#include "server/served_content.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace velmora::server {
namespace {

std::string ReadRemoteValues() {
    Json values = Json::Object();
    for (const auto& [key, value] : Content::ReadJson("server/remote_values.json").Fields()) {
        values.Set(key, value.Raw());
    }
    for (const auto& [key, toggle] : Content::ReadJson("server/toggles.json").Fields()) {
        // Both files end up in one object, where a toggle of the same name would overwrite the
        // remote value.
        toggle.Require(!values.Find(key), "is also a remote value");
        values.Set(key, toggle.As<bool>());
    }
    return values.Dump();
}

/// The build draws a PNG of each picture's source.
std::map<std::string, std::string> ReadPictures() {
    std::map<std::string, std::string> pictures;
    for (const auto& source : Content::List("server/pictures", ".svg")) {
        // The source only lends its name: "server/pictures/logo.svg" is served as "logo.png", with
        // the bytes of the baked file.
        const auto name = std::filesystem::path(source).stem().string() + ".png";
        auto bytes = ReadFile(Content::BakedPath("pictures/" + name));
        if (!bytes) throw ContentException(source + " has not been drawn by the build");
        pictures[name] = std::move(*bytes);
    }
    return pictures;
}

/// The game splits a campaign's tag at its hyphens.
std::string ReadTagPart(const ContentNode& node) {
    auto part = node.As<std::string>();
    // A part like "very-fast" would come apart as two, and an empty one would leave nothing
    // between two hyphens.
    node.Require(!part.empty() && !text::Contains(part, "-"), "must be a word without a hyphen");
    return part;
}

ServedContent::Audience ReadAudience(const ContentNode& node) {
    ServedContent::Audience audience{node.Get<std::string>("countryCode"), node.Get<std::string>("countryName")};
    // Without a campaign the id and the segments stay empty.
    if (const auto campaign = node.Find("campaign")) {
        audience.campaignId = ReadTagPart((*campaign)["id"]);
        for (const auto& segment : (*campaign)["segments"].Items()) audience.segments.push_back(ReadTagPart(segment));
    }
    return audience;
}

ServedContent::Resource ReadResource(const ContentNode& node) {
    const ServedContent::Resource resource{node.Get<std::string>("name"), node.Get<int>("initialAmount"),
                                           node.Get<int>("minimumAmount"), node.Get<int>("maximumAmount")};
    // The bounds are inclusive, so an account may start at its minimum or maximum.
    node.Require(resource.minimumAmount <= resource.initialAmount && resource.initialAmount <= resource.maximumAmount,
                 "the initial amount must lie between the minimum and the maximum");
    return resource;
}

std::vector<ServedContent::Item> ReadItems(const ContentNode& list) {
    std::vector<ServedContent::Item> items;
    for (const auto& node : list.Items()) {
        items.push_back({node.Get<std::string>("id"), node.Get<int>("quantity")});
        // Both fields have been read by now, so a count of two means that there is no third, such
        // as a misspelt or unsupported one.
        node.Require(node.Fields().size() == 2, "an item has only an id and a quantity");
        node["quantity"].Require(items.back().quantity >= 0, "must not be negative");
    }
    return items;
}

}  // namespace

// The product is published as it is written, so this also checks the fields that only the game reads.
ServedContent::Product ServedContent::ReadProduct(const ContentNode& node) {
    Product product{.id = node.Get<std::string>("id"),
                    .tags = node.Get<std::vector<std::string>>("tags"),
                    .items = ReadItems(node["items"]),
                    .published = node.Raw()};
    // The results are dropped: these calls are here for the check alone. The weight may be
    // missing, as it has a default.
    node.Get<std::string>("name");
    node.Get<std::string>("description");
    node.Get("weight", 0);

    for (const auto& method : node["paymentMethods"].Items()) {
        const auto id = method.Get<std::string>("id");
        const auto type = method.Get<std::string>("type");
        if (type == "TRADE") {
            // Only trades are kept by id, since their price is paid in items. A store method is
            // checked below and leaves no entry in tradePrices.
            product.tradePrices[id] = ReadItems(method["items"]);
        } else {
            method["type"].Require(type == "IN_APP_ANDROID", "must be TRADE or IN_APP_ANDROID");
            method.Get<std::string>("storeProductId");
            method.Get<float>("price");
        }
    }
    return product;
}

ServedContent ServedContent::Load() {
    // The values follow the order in which the struct declares its fields. The resources and
    // products are appended below.
    ServedContent content{ReadRemoteValues(), ReadPictures(), ReadAudience(Content::ReadJson("server/audience.json"))};
    for (const auto& node : Content::ReadJson("server/resources.json").Items()) {
        content.resources.push_back(ReadResource(node));
    }
    for (const auto& node : Content::ReadJson("server/products.json").Items()) {
        auto product = ReadProduct(node);
        // Has to run before the push, or the product would find itself. The products keep the
        // order of the file.
        node["id"].Require(!std::ranges::count(content.products, product.id, &Product::id), "is used twice");
        content.products.push_back(std::move(product));
    }
    return content;
}

}  // namespace velmora::server
