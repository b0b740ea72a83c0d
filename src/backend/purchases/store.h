#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"

namespace velmora::backend {

using IAPProductIdNotRegisteredException =
    NamedException<"Velmora.Platform.Purchases.Domain.IAPProductIdNotRegisteredException">;
/// For a store that cannot tell a product's price. The game's own store never fails so: it shows every product as free.
using CannotLocalizePriceException = NamedException<"Velmora.Platform.Purchases.Domain.CannotLocalizePriceException">;

enum class ProductType { Consumable, Subscription };

struct InAppProductRegistration {
    std::string productId;
    ProductType productType = ProductType::Consumable;

    bool operator==(const InAppProductRegistration&) const = default;
};

struct LocalizedPrice {
    /// ISO 4217's code for "no currency", which the store gives for what it gives away.
    static constexpr auto NoCurrency = "XXX";

    std::string isoCurrency;
    std::string price;
};

/// What the catalogue needs of the device's store.
class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;

    /// Emits once the store can answer.
    virtual Observable<Unit> OnPurchaseInitialized() = 0;
    virtual Observable<Unit> RegisterProducts(const std::string& userId,
                                              const std::vector<InAppProductRegistration>& registrations) = 0;
    virtual Observable<LocalizedPrice> Localize(const std::string& storeProductId) = 0;
};

/// The store of a device that has none: ready as soon as it has been told the products, and all of them are free.
class FreeStoreAdapter final : public IInAppPurchaseService, public std::enable_shared_from_this<FreeStoreAdapter> {
public:
    Observable<Unit> OnPurchaseInitialized() override { return ready_; }
    Observable<Unit> RegisterProducts(const std::string& userId,
                                      const std::vector<InAppProductRegistration>& registrations) override;
    Observable<LocalizedPrice> Localize(const std::string& storeProductId) override;

private:
    AsyncSubject<> ready_;
    std::set<std::string> productIds_;
};

}  // namespace velmora::backend
