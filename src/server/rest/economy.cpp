#include "engine/core/text.h"
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/served_content.h"
#include "server/storage/database.h"

namespace velmora::server {
namespace {

using Resource = ServedContent::Resource;
using Product = ServedContent::Product;

struct Economy {
    Database& database;
    const ServedContent& content;

    const Resource* FindResource(std::string_view name) const {
        const auto found = std::ranges::find_if(content.resources, [&](const Resource& resource) {
            return text::ToLower(resource.name) == text::ToLower(name);
        });
        return found == content.resources.end() ? nullptr : &*found;
    }

    /// Goods without a configuration, such as wearables, start at none.
    Resource RulesFor(const std::string& name) const {
        const Resource* configured = FindResource(name);
        return configured ? *configured : Resource{name, 0, 0, Range{}.max};
    }
};

/// What one account holds, within one transaction.
class Wallet {
public:
    Wallet(Database& database, std::string account) : transaction_(database), account_(std::move(account)) {}

    std::int64_t Amount(const Resource& resource) {
        auto row = transaction_.Query("SELECT amount FROM resources WHERE account = ? AND name = ?",
                                      {account_, resource.name});
        return row.Next() ? row.Integer(0) : resource.initialAmount;
    }

    /// A loss stops at the minimum, as it does in the game. A gain past the maximum is refused.
    void Add(const Resource& resource, std::int64_t change) {
        const auto amount = std::max(Amount(resource) + change, resource.minimumAmount);
        if (change > 0 && amount > resource.maximumAmount) {
            throw Refusal(Status::Conflict, fmt::format("{} cannot exceed {}", resource.name, resource.maximumAmount));
        }
        transaction_.Execute("REPLACE INTO resources VALUES (?, ?, ?)", {account_, resource.name, amount});
    }

    Rows Held() {
        return transaction_.Query("SELECT name, amount FROM resources WHERE account = ? ORDER BY name", {account_});
    }

    void Commit() { transaction_.Commit(); }

private:
    Transaction transaction_;
    std::string account_;
};

Response ListResources(const Economy& economy, const Request& request) {
    Json::Array list;
    const auto add = [&](const std::string& name, std::int64_t amount) {
        list.push_back(Json::Object{{"name", name}, {"amount", amount}, {"remainingTime", Json()}});
    };

    Wallet wallet(economy.database, request.account);
    for (const Resource& resource : economy.content.resources) add(resource.name, wallet.Amount(resource));
    for (auto held = wallet.Held(); held.Next();) {
        if (!economy.FindResource(held.Text(0))) add(held.Text(0), held.Integer(1));
    }
    return Response::Of(Json::Object{{"user_resources", list}});
}

Response ListConfigurations(const Economy& economy, const Request&) {
    Json::Array list;
    for (const Resource& resource : economy.content.resources) {
        list.push_back(Json::Object{
            {"name", resource.name},
            {"initialAmount", resource.initialAmount},
            {"minimumAmount", resource.minimumAmount},
            {"maximumAmount", resource.maximumAmount},
            {"autoIncrementalPeriod", Json()},
            {"autoIncrementalAmount", Json()},
            {"autoIncrementalUpTo", Json()},
        });
    }
    return Response::Of(Json::Object{{"resources", list}});
}

void Apply(const Economy& economy, Wallet& wallet, const std::string& name, const Fields& update, const char* field) {
    const Resource* resource = economy.FindResource(name);
    if (!resource) throw Refusal(Status::NotFound, "There is no such resource");

    const auto action = update.Text("action");
    if (action != "INCREMENT" && action != "DECREMENT") {
        throw Refusal(Status::BadRequest, "\"action\" must be INCREMENT or DECREMENT");
    }
    const auto amount = update.Integer(field, {.min = 0});
    wallet.Add(*resource, action == "INCREMENT" ? amount : -amount);
}

Response UpdateOne(const Economy& economy, const Request& request) {
    const auto update = request.Body();
    Wallet wallet(economy.database, request.account);
    Apply(economy, wallet, request.pathParameters.at("resourceId"), update, "value");
    wallet.Commit();
    return {};
}

Response UpdateMany(const Economy& economy, const Request& request) {
    const auto updates = request.ParseBody();
    if (!updates.Is(Json::Kind::Array)) throw Refusal(Status::BadRequest, "The body must be a JSON array");

    Wallet wallet(economy.database, request.account);
    for (const Json& element : updates.AsArray()) {
        const Fields update(element);
        Apply(economy, wallet, update.Text("name"), update, "amount");
    }
    wallet.Commit();
    return {};
}

/// A restriction reads "category:a,b". It keeps out a product whose "category:..." tags name none of its values.
bool Passes(const Product& product, std::string_view restriction) {
    const auto colon = restriction.find(':');
    if (colon == std::string_view::npos) throw Refusal(Status::BadRequest, "A restriction reads category:values");
    const auto prefix = restriction.substr(0, colon + 1);
    const auto values = text::Split(restriction.substr(colon + 1), ',');

    bool isRestricted = false;
    for (std::string_view tag : product.tags) {
        if (!tag.starts_with(prefix)) continue;
        if (std::ranges::count(values, tag.substr(prefix.size()))) return true;
        isRestricted = true;
    }
    return !isRestricted;
}

Response ListProducts(const Economy& economy, const Request& request) {
    const Fields query(request.query);
    const auto restrictions = query.Has("restrictions") ? query.Text("restrictions", {0, 1024}) : "";

    Json::Array list;
    for (const Product& product : economy.content.products) {
        const auto passes = [&](std::string_view one) { return one.empty() || Passes(product, one); };
        if (std::ranges::all_of(text::Split(restrictions, '-'), passes)) list.push_back(product.published);
    }
    return Response::Of(list);
}

Response Trade(const Economy& economy, const Request& request) {
    const auto body = request.Body();
    const auto method = body.Text("paymentMethodId");
    const auto& products = economy.content.products;
    const auto product = std::ranges::find(products, body.Text("productId"), &Product::id);
    if (product == products.end() || !product->tradePrices.contains(method)) {
        throw Refusal(Status::UnknownProduct, "No such product is traded that way");
    }

    Wallet wallet(economy.database, request.account);
    for (const auto& cost : product->tradePrices.at(method)) {
        const auto resource = economy.RulesFor(cost.id);
        if (wallet.Amount(resource) - cost.quantity < resource.minimumAmount) {
            throw Refusal(Status::InsufficientFunds, "Not enough " + resource.name);
        }
        wallet.Add(resource, -cost.quantity);
    }
    for (const auto& good : product->items) wallet.Add(economy.RulesFor(good.id), good.quantity);
    wallet.Commit();
    return {};
}

}  // namespace

void AddEconomyRoutes(Router& router, Database& database, const ServedContent& content) {
    const auto add = [&](const char* method, const std::string& path, auto handler) {
        router.Add(method, "/games/:gameId" + path, Access::Player,
                   std::bind_front(handler, Economy{database, content}));
    };
    add("GET", "/users/:userId/resources", ListResources);
    add("PUT", "/users/:userId/resources/updates", UpdateMany);
    add("PUT", "/users/:userId/resources/:resourceId/updates", UpdateOne);
    add("GET", "/resources-configurations", ListConfigurations);
    add("GET", "/products", ListProducts);
    add("GET", "/products/v2", ListProducts);
    add("POST", "/users/:userId/trades", Trade);
}

}  // namespace velmora::server
