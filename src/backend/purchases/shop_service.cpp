/*
 * Asks the back-end for products and trades. Both catalogue calls go through FetchProducts, which
 * reads the answer as a bare JSON array and passes each entry to ReadProduct. Exchange posts a
 * trade and lets ThrowOn turn the listed statuses into exceptions that callers can tell apart.
 */
#include "backend/purchases/shop_service.h"

#include "engine/core/text.h"

namespace velmora::backend {
namespace {

// The back-end's own statuses.
constexpr auto UnexpectedPurchase = HttpStatusCode(601);
constexpr auto UnknownProduct = HttpStatusCode(602);
// Exchange reports this one and a plain 400 with the same exception.
constexpr auto InsufficientFunds = HttpStatusCode(605);

// The back-end's "name" becomes the title. A missing weight counts as 0.
Product ReadProduct(const JsonObject& object) {
    Product product{{
        .id = object.GetText("id"),
        .title = object.GetText("name"),
        .description = object.GetText("description"),
        .tags = object.GetObject<std::vector<std::string>>("tags"),
        .items = object.GetObject<std::vector<Item>>("items"),
        .weight = object.ContainsKey("weight") ? object.GetInt("weight") : 0,
    }};
    // A product whose methods are all of other types is still returned, with an empty list, and
    // the registry then makes no offer of it.
    for (const JsonObject method : object.GetJsonArray("paymentMethods")) {
        const auto type = method.GetText("type");
        if (type == "IN_APP_ANDROID") {
            product.paymentMethods.push_back(
                IAPPaymentMethod{method.GetText("id"), method.GetText("storeProductId"), method.GetFloat("price")});
        } else if (type == "TRADE") {
            product.paymentMethods.push_back(
                ExchangePaymentMethod{method.GetText("id"), method.GetObject<std::vector<Item>>("items")});
        }
    }
    return product;
}

Observable<std::vector<Product>> FetchProducts(const HttpWebRequest& request) {
    return request.Send().Select(
        [](const HttpWebResponse& answer) { return JsonArray<JsonObject>::FromJson(answer.body).ToList(ReadProduct); });
}

}  // namespace

Observable<std::vector<Product>> PlatformShopService::GetProducts() const {
    return FetchProducts(root_.Request(HttpMethod::Get, "/games/:gameId/products"));
}

Observable<std::vector<Product>> PlatformShopService::GetProductsWith(
    const std::vector<Restriction>& restrictions) const {
    std::vector<std::string> terms;
    // Each restriction becomes one term, and the terms are joined by a dash: category "size" with
    // values "s" and "m", then "color" with "red", gives "size:s,m-color:red". Without
    // restrictions the parameter is still added, as an empty text.
    for (const auto& [category, values] : restrictions) terms.push_back(category + ":" + text::Join(values, ","));
    return FetchProducts(root_.Request(HttpMethod::Get, "/games/:gameId/products/v2")
                             .AddQueryParam("restrictions", text::Join(terms, "-")));
}

Observable<Unit> PlatformShopService::Exchange(const std::string& userId, const std::string& productId,
                                               const std::string& paymentMethodId) const {
    const auto request = root_.Request(HttpMethod::Post, "/games/:gameId/users/:userId/trades", userId);
    // The two ids are all that is sent. The items and the price in PurchaseService's
    // ExchangeResult come from the registered offer, not from this answer.
    const auto body = JsonObject::Create().Add("productId", productId).Add("paymentMethodId", paymentMethodId);
    // Each refusal says what was refused, so that the error report is of use.
    const InsufficientFoundsException unpaid("The player has not enough to pay for " + productId);
    // The exceptions are made beforehand because they name the product, which the status alone
    // does not tell.
    return ThrowOn(
        request.Send(body).AsUnit(),
        {{HttpStatusCode::BadRequest, unpaid},
         {UnexpectedPurchase, UnexpectedPurchaseException("The server did not expect a trade of " + productId)},
         {UnknownProduct, ProductNotFoundException("The server has no product " + productId)},
         {InsufficientFunds, unpaid}});
}

}  // namespace velmora::backend
