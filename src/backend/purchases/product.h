#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/error.h"

namespace velmora::backend {

using PaymentMethodNotSupportedException =
    NamedException<"Velmora.Platform.Purchases.Domain.PaymentMethodNotSupportedException">;
using ProductNotFoundException = NamedException<"Velmora.Platform.Purchases.Domain.ProductNotFoundException">;

/// One entry of what a product gives or costs.
struct Item {
    std::string id;
    int quantity = 0;

    void Members(auto&& member) {
        member("id", id);
        member("quantity", quantity);
    }
    bool operator==(const Item&) const = default;
};

/// Narrows the catalogue to what suits these values of a category.
struct Restriction {
    std::string category;
    std::vector<std::string> values;
};

/// Paying in the device's store.
struct IAPPaymentMethod {
    std::string id;
    std::string storeProductId;
    float price = 0;  ///< For reference. The store says what the player pays.

    bool operator==(const IAPPaymentMethod&) const = default;
};

/// Paying with resources.
struct ExchangePaymentMethod {
    std::string id;
    std::vector<Item> items;

    bool operator==(const ExchangePaymentMethod&) const = default;
};

using PaymentMethod = std::variant<IAPPaymentMethod, ExchangePaymentMethod>;

/// What a product is, however it is paid for.
struct ProductDefinition {
    std::string id;
    std::string title;
    std::string description;
    std::vector<std::string> tags;
    std::vector<Item> items;  ///< What the buyer receives.
    int weight = 0;

    bool operator==(const ProductDefinition&) const = default;
};

/// An entry of the back-end's catalogue.
struct Product : ProductDefinition {
    std::vector<PaymentMethod> paymentMethods;

    /// Throws PaymentMethodNotSupportedException.
    const PaymentMethod& GetPaymentMethod(const std::string& paymentMethodId) const;

    template <class Method>
    std::vector<Method> PaymentMethodsOf() const {
        std::vector<Method> found;
        for (const auto& method : paymentMethods) {
            if (const auto* wanted = std::get_if<Method>(&method)) found.push_back(*wanted);
        }
        return found;
    }
    bool operator==(const Product&) const = default;
};

/// A product as the shop offers it, with one way to pay.
struct Purchasable : ProductDefinition {
    std::string barCode;  ///< Names the offer until the catalogue is registered again.
    std::string paymentMethodId;

    bool operator==(const Purchasable&) const = default;
};

struct ExchangeProduct : Purchasable {
    std::vector<Item> exchangeItems;  ///< The price.

    bool operator==(const ExchangeProduct&) const = default;
};

struct IAPProduct : Purchasable {
    std::string storeProductId;
    float price = 0;
    std::string priceLocalized;  ///< As the store shows it to this player.
    std::string isoCurrency;

    bool operator==(const IAPProduct&) const = default;
};

}  // namespace velmora::backend
