#pragma once

#include "backend/purchases/product.h"
#include "backend/purchases/store.h"
#include "engine/reactive/task.h"

namespace velmora::backend {

/// The offers of the catalogue, each under a bar code of its own.
class InMemoryRegistry {
public:
    /// Announces the store products to the store, asks their prices, and only then replaces every offer and bar code.
    /// The registry must outlive the task.
    Task<> Register(std::string userId, std::vector<Product> products, std::shared_ptr<IInAppPurchaseService> store);

    const std::vector<ExchangeProduct>& GetExchangeProducts() const { return exchangeProducts_; }
    const std::vector<IAPProduct>& GetIapProducts() const { return iapProducts_; }
    /// The exchange products come first.
    std::vector<Purchasable> GetPurchasables() const;

    // Both throw ProductNotFoundException.
    const ExchangeProduct& GetExchangeProductRecord(const std::string& barCode) const;
    const IAPProduct& GetIapProductRecord(const std::string& barCode) const;

    std::optional<IAPProduct> GetProductByStoreId(const std::string& storeProductId) const;

private:
    std::vector<ExchangeProduct> exchangeProducts_;
    std::vector<IAPProduct> iapProducts_;
};

}  // namespace velmora::backend
