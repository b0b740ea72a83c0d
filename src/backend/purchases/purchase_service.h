#pragma once

#include "backend/purchases/registry.h"
#include "backend/purchases/shop_service.h"

namespace velmora::backend {

/// What a trade did, as the registered catalogue describes it.
struct ExchangeResult {
    std::string paymentMethodId;
    std::string productId;
    std::vector<Item> items;
    std::vector<Item> removedItems;
};

/// The catalogue and the trades, as the shop reaches them. The lists are empty until purchases are initialised.
class PurchaseService : public std::enable_shared_from_this<PurchaseService> {
public:
    explicit PurchaseService(PlatformServices root,
                             std::shared_ptr<IInAppPurchaseService> store = std::make_shared<FreeStoreAdapter>())
        : shop_(std::move(root)), store_(std::move(store)) {}

    /// Fetches the catalogue and registers it.
    Observable<Unit> InitializePurchases(const std::string& userId) { return Register(userId, shop_.GetProducts()); }
    Observable<Unit> InitializePurchases(const std::string& userId, const std::vector<Restriction>& restrictions) {
        return Register(userId, shop_.GetProductsWith(restrictions));
    }

    Observable<std::vector<Purchasable>> GetAllProducts() const { return rx::Return(registry_.GetPurchasables()); }
    Observable<std::vector<IAPProduct>> GetIapProducts() const { return rx::Return(registry_.GetIapProducts()); }
    Observable<std::vector<ExchangeProduct>> GetExchangeProducts() const {
        return rx::Return(registry_.GetExchangeProducts());
    }
    const InMemoryRegistry& GetShopRegistry() const { return registry_; }

    /// Has the back-end make the trade. Bringing the local resources up to date is the caller's task.
    Observable<ExchangeResult> Exchange(const std::string& userId, const std::string& barCode);

private:
    Observable<Unit> Register(const std::string& userId, const Observable<std::vector<Product>>& catalogue);

    PlatformShopService shop_;
    std::shared_ptr<IInAppPurchaseService> store_;
    InMemoryRegistry registry_;
};

}  // namespace velmora::backend
