#pragma once

#include "backend/platform/platform_services.h"
#include "backend/purchases/product.h"

namespace velmora::backend {

using InsufficientFoundsException = NamedException<"Velmora.Platform.Purchases.Domain.InsufficientFoundsException">;
using UnexpectedPurchaseException = NamedException<"Velmora.Platform.Purchases.Domain.UnexpectedPurchaseException">;

/// The requests about products. Payment methods of a kind the game does not know are left out.
class PlatformShopService {
public:
    explicit PlatformShopService(PlatformServices root) : root_(std::move(root)) {}

    Observable<std::vector<Product>> GetProducts() const;
    Observable<std::vector<Product>> GetProductsWith(const std::vector<Restriction>& restrictions) const;
    Observable<Unit> Exchange(const std::string& userId, const std::string& productId,
                              const std::string& paymentMethodId) const;

private:
    PlatformServices root_;
};

}  // namespace velmora::backend
