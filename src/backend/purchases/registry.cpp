/*
 * Turns the catalogue into offers with one way to pay each, and finds them again by bar code or
 * store id. Register tells the store the product ids, asks for prices one by one, and puts the
 * finished lists in place at the end, so a failure on the way leaves the earlier offers standing.
 * Bar codes are made anew each time, so callers must read the offers again afterwards.
 */
#include "backend/purchases/registry.h"

#include "engine/device/secure_random.h"

namespace velmora::backend {
namespace {

// Lists every in-app method of a product, although Register makes an offer of the first alone.
std::vector<InAppProductRegistration> StoreRegistrations(const std::vector<Product>& products) {
    std::vector<InAppProductRegistration> registrations;
    for (const Product& product : products) {
        const bool isSubscription = std::ranges::count(product.tags, "subscription") > 0;
        for (const auto& method : product.PaymentMethodsOf<IAPPaymentMethod>()) {
            registrations.push_back(
                {method.storeProductId, isSubscription ? ProductType::Subscription : ProductType::Consumable});
        }
    }
    return registrations;
}

Purchasable Offer(const ProductDefinition& product, const std::string& paymentMethodId) {
    return {product, SecureRandom::Guid(), paymentMethodId};
}

template <class Offer>
const Offer& FindByBarCode(const std::vector<Offer>& offers, const std::string& barCode) {
    const auto found = std::ranges::find(offers, barCode, &Offer::barCode);
    if (found == offers.end()) throw ProductNotFoundException();
    return *found;
}

}  // namespace

Task<> InMemoryRegistry::Register(std::string userId, std::vector<Product> products,
                                  std::shared_ptr<IInAppPurchaseService> store) {
    // Both are awaited together because a store may become ready only through the registration, as
    // FreeStoreAdapter does. Waiting for readiness first would then never end.
    co_await rx::Zip(store->OnPurchaseInitialized(), store->RegisterProducts(userId, StoreRegistrations(products)))
        .First();

    std::vector<IAPProduct> iapProducts;
    std::vector<ExchangeProduct> exchangeProducts;
    for (const Product& product : products) {
        // A product with two in-app and two exchange methods gives three offers: one for the first
        // in-app method and one for each exchange method.
        if (const auto methods = product.PaymentMethodsOf<IAPPaymentMethod>(); !methods.empty()) {
            const auto& [methodId, storeProductId, price] = methods.front();
            const LocalizedPrice shown = co_await store->Localize(storeProductId);
            iapProducts.push_back({Offer(product, methodId), storeProductId, price, shown.price, shown.isoCurrency});
        }
        for (const auto& method : product.PaymentMethodsOf<ExchangePaymentMethod>()) {
            exchangeProducts.push_back({Offer(product, method.id), method.items});
        }
    }
    // Nothing is awaited between these two moves, so the lists change together.
    iapProducts_ = std::move(iapProducts);
    exchangeProducts_ = std::move(exchangeProducts);
}

std::vector<Purchasable> InMemoryRegistry::GetPurchasables() const {
    // Copies just the Purchasable part of each offer. The price is left behind and can be had
    // through the bar code.
    std::vector<Purchasable> all(exchangeProducts_.begin(), exchangeProducts_.end());
    all.insert(all.end(), iapProducts_.begin(), iapProducts_.end());
    return all;
}

const ExchangeProduct& InMemoryRegistry::GetExchangeProductRecord(const std::string& barCode) const {
    return FindByBarCode(exchangeProducts_, barCode);
}

const IAPProduct& InMemoryRegistry::GetIapProductRecord(const std::string& barCode) const {
    return FindByBarCode(iapProducts_, barCode);
}

std::optional<IAPProduct> InMemoryRegistry::GetProductByStoreId(const std::string& storeProductId) const {
    const auto found = std::ranges::find(iapProducts_, storeProductId, &IAPProduct::storeProductId);
    return found == iapProducts_.end() ? std::nullopt : std::optional(*found);
}

}  // namespace velmora::backend
