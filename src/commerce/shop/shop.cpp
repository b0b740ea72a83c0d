/*
 * Looks products up in the catalogue, trades the player's resources for them and hands out the
 * shop's services. A lookup goes through the wrapper around the platform's purchase service and
 * picks one product from the emitted list. An exchange checks that the player can pay, sends the
 * trade to the backend and reports it to analytics, then synchronises the resources whatever the
 * outcome. A missing product is an error inside the exchange and the price query, and both turn it
 * into an ordinary answer: Fail for the one, 0 for the other.
 */
#include "commerce/shop/shop.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/remote_config.h"
#include "app_services/api/translate.h"
#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "commerce/api/user_resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using namespace app_services;
using backend::ExchangeProduct;
using backend::UserCredential;

// An id that is absent gives an empty stream and no error, which leaves it to the caller to say
// what absence means. If two products share an id, the first in the list wins.
template <class Product>
Observable<Product> Pick(const Observable<std::vector<Product>>& catalogue, std::string productId) {
    return catalogue.SelectMany([productId](const std::vector<Product>& products) {
        const auto found = std::ranges::find(products, productId, &Product::id);
        return found == products.end() ? rx::Empty<Product>() : rx::Return(*found);
    });
}

// Turns the empty lookup into an exception, so that a missing product reaches the catch in Run and
// the Catch of the price query like any other failure. An empty catalogue ends here too.
Observable<ExchangeProduct> RequireExchangeProduct(const std::string& productId) {
    return ShopProvider::GetPurchaseService()->FindExchangeProduct(productId).IfEmpty(
        rx::Throw<ExchangeProduct>(backend::ProductNotFoundException("The catalogue has no " + productId)));
}

Observable<UserCredential> Player() { return backend::UserLoginProvider::LoggedInUserService()->GetUserCredential(); }

// The action is put before the error's text: an error "timeout" in ExchangeProductAction is sent
// with the message "ExchangeProductAction: timeout".
void TagError(std::string_view action, const Error& error, const Properties& more = {}) {
    const Properties failure{{"type", "Exception"},
                             {"message", fmt::format("{}: {}", action, error.Message())},
                             {"stacktrace", error.ToString()}};
    TagEvent(EventCategories::Technical, TechnicalEvents::Error, failure.Merge(more));
}

// Forwards to the platform's service. The two Find methods come from the interface and work on the
// lists returned here.
class PurchaseServiceWrapper final : public IPurchaseService {
public:
    Observable<std::vector<backend::IAPProduct>> GetIAPProducts() const override { return service_->GetIapProducts(); }
    Observable<std::vector<ExchangeProduct>> GetExchangeProducts() const override {
        return service_->GetExchangeProducts();
    }
    Observable<backend::ExchangeResult> Exchange(const std::string& userId, const std::string& barCode) override {
        return service_->Exchange(userId, barCode);
    }

private:
    // Fetched once, when the wrapper is built, and held for as long as the wrapper lives. The
    // platform services must therefore be there before the first call that creates it.
    std::shared_ptr<backend::PurchaseService> service_ =
        backend::PlatformServicesProvider::GetPlatformServices()->Purchases();
};

class ExchangeProductAction final : public IExchangeProductAction {
public:
    Observable<ExchangePurchaseResult> Execute(std::string productId, std::string source) override {
        // The strings are copied into the lambda, and Run and Trade take them by value, because a
        // coroutine can resume after its caller's arguments are gone. References would dangle
        // across a co_await.
        return rx::FromTask([=] { return Run(productId, source); });
    }

private:
    static Task<ExchangePurchaseResult> Run(std::string productId, std::string source) {
        // Stays Fail when Trade throws. A lack of coins is a normal return value and is not tagged
        // as an error. The synchronisation stands after the try block, so it follows a failure
        // too; co_await is not allowed inside a catch handler.
        auto result = ExchangePurchaseResult::Fail;
        try {
            result = co_await Trade(productId, source);
        } catch (...) {
            TagError("ExchangeProductAction", Error::Current(), {{"source", source}});
        }
        // A synchronisation that fails fails the exchange's stream. Nothing is lost by it: the server has kept the
        // trade, and the next synchronisation brings it.
        co_await UserResourcesProvider::GetSynchronizeUserResources()->Execute();
        co_return result;
    }

    static Task<ExchangePurchaseResult> Trade(std::string productId, std::string source) {
        const ExchangeProduct product = co_await RequireExchangeProduct(productId);
        // Checked before the backend is asked. A product with several costs needs enough of each,
        // and one with no costs passes, since all_of is true for an empty list.
        if (!std::ranges::all_of(product.exchangeItems, CanPay)) co_return ExchangePurchaseResult::NotEnoughCoins;

        const UserCredential player = co_await Player();
        // Track runs only once the exchange has answered, so a trade that throws is not reported
        // as a sale.
        Track(co_await ShopProvider::GetPurchaseService()->Exchange(player.GetUserAppId(), product.barCode), source);
        co_return ExchangePurchaseResult::Success;
    }

    // An exact amount is enough: a cost of 50 can be paid with 50, but not with 49.
    static bool CanPay(const backend::Item& cost) {
        return cost.quantity <= UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(cost.id);
    }

    static void Track(const backend::ExchangeResult& trade, const std::string& source) {
        const auto& paid = trade.removedItems;
        // A trade that the server has taken is the player's even when it cost nothing: it is no failure.
        TagEvent(EventCategories::Economy, EconomyEvents::ExchangeItem,
                 {{"item", trade.productId}, {"price", paid.empty() ? 0 : paid.front().quantity}, {"source", source}});

        Log::Info("TrackCoinsSpent");
        // Coins need not be the first item paid, so they are searched for by id. If 3 of another
        // resource and then 200 coins were removed, the event above carries price 3 and the one
        // below amount 200. A trade that took no coins sends only the first event.
        const auto coins = std::ranges::find(paid, UserResourceConstants::Coins, &backend::Item::id);
        if (coins == paid.end()) return;
        Log::Info("TrackCoinsSpent has coins");
        TagEvent(EventCategories::Economy, EconomyEvents::CoinsSpent,
                 {{"purchase_item", trade.productId}, {"amount", coins->quantity}, {"source", source}});
    }
};

struct GetExchangeProductPrice final : IGetExchangeProductPrice {
    Observable<int> Execute(std::string productId) const override {
        // The price is the quantity of the first cost alone. at(0) throws for a product without
        // costs, where [] would read past the end.
        return RequireExchangeProduct(productId)
            .Select([](const ExchangeProduct& product) { return product.exchangeItems.at(0).quantity; })
            .Catch([](const Error& error) {
                // The error is tagged and replaced by 0, so subscribers get a number either way
                // and must treat 0 as having no price.
                TagError("GetExchangeProductPrice", error);
                return rx::Return(0);
            });
    }
};

// Each product has its own configuration key, made from the last part of its id:
// "com.velmora.vantrelsecurity.coins_pack_large" gives "iap_coins_pack_large_users". An id without
// a dot is used whole, because npos + 1 wraps to 0. The value is a comma-separated list of names.
std::vector<std::string> ProductsAssignedTo(const UserCredential& player) {
    Log::Info("[Shop Runtime] sync forced products for {}", player.displayName);
    std::vector<std::string> assigned;
    for (const std::string_view id : ProductsConstants::AllProducts) {
        const auto key = fmt::format("iap_{}_users", id.substr(id.rfind('.') + 1));
        const auto names = RemoteConfigProvider::GetRemoteConfigService()->GetConfig(key);
        Log::Info("[Shop Runtime] check product {}", id);
        for (const auto& name : text::Split(names, ',')) {
            // A listed name matches anywhere in the display name, with case respected: "Ann" also
            // matches "Annabel". Empty entries must be skipped, because an empty string is found
            // in every name and would assign the product to every player.
            if (name.empty() || player.displayName.find(name) == std::string::npos) continue;
            Log::Info("[Shop Runtime] add product {}", id);
            assigned.emplace_back(id);
        }
    }
    return assigned;
}

}  // namespace

// A device's store words its prices in the player's language; the free store, which sells nothing for money, answers
// one English word with no currency, and the player reads it in his.
std::string ShownPrice(const backend::IAPProduct& product) {
    if (product.isoCurrency == backend::LocalizedPrice::NoCurrency) return Translate("shop.free");
    return product.priceLocalized;
}

Observable<backend::IAPProduct> IPurchaseService::FindIAPProduct(std::string productId) const {
    return Pick(GetIAPProducts(), std::move(productId));
}

Observable<ExchangeProduct> IPurchaseService::FindExchangeProduct(std::string productId) const {
    return Pick(GetExchangeProducts(), std::move(productId));
}

Observable<std::vector<std::string>> GetRemoteForcedProduct::Execute() const {
    // First takes a single credential, so one subscription gives one list and does not follow
    // later changes of player.
    return Player().First().Select(ProductsAssignedTo);
}

std::shared_ptr<IPurchaseService> ShopProvider::GetPurchaseService() {
    return Provider::Service<IPurchaseService, PurchaseServiceWrapper>("ShopProvider.PurchaseServiceWrapper");
}

// Returned by value, yet the callers rely on it being a handle to one shared state: the runtime
// sets the flag through its own copy, and WhenInitialized reads it through another.
ReactiveProperty<bool> ShopProvider::IsShopInitialized() {
    return Provider::Shared<ReactiveProperty<bool>>("ShopProvider.IsShopInitialized", false);
}

Observable<Unit> ShopProvider::WhenInitialized() { return IsShopInitialized().WhereTrue().Take(1).AsUnit(); }

std::shared_ptr<IExchangeProductAction> ShopProvider::ExchangeProductAction() {
    // The commerce:: prefix is needed: inside ShopProvider the bare name finds this member
    // function and not the class. The same holds for the two getters below.
    return Provider::Service<IExchangeProductAction, commerce::ExchangeProductAction>(
        "ShopProvider.ExchangeProductAction");
}

std::shared_ptr<IGetExchangeProductPrice> ShopProvider::GetExchangeProductPrice() {
    return Provider::Service<IGetExchangeProductPrice, commerce::GetExchangeProductPrice>(
        "ShopProvider.GetExchangeProductPrice");
}

std::shared_ptr<GetRemoteForcedProduct> ShopProvider::GetRemoteForcedProduct() {
    return Provider::Service<commerce::GetRemoteForcedProduct>("ShopProvider.GetRemoteForcedProductAction");
}

// A subject keeps nothing for late subscribers, so the popup's presenter must exist before an
// event is sent.
Subject<NoEnoughCoinsEvent> ShopProvider::OnNoEnoughCoins() {
    return Provider::Shared<Subject<NoEnoughCoinsEvent>>("ShopProvider.OnNoEnoughCoins");
}

}  // namespace velmora::commerce
