/*
 * Finds a payment method of either kind by its id; the first match wins, and the returned
 * reference points into the product's own list.
 */
#include "backend/purchases/product.h"

namespace velmora::backend {

const PaymentMethod& Product::GetPaymentMethod(const std::string& paymentMethodId) const {
    for (const auto& method : paymentMethods) {
        if (std::visit([&](const auto& kind) { return kind.id == paymentMethodId; }, method)) return method;
    }
    throw PaymentMethodNotSupportedException("PaymentMethod: " + paymentMethodId + " not found.");
}

}  // namespace velmora::backend
