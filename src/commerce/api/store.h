#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reactive/observable.h"

namespace velmora::commerce {

/// Sells the products that are not bought with coins, and knows which of them the player has.
class IDeviceStore {
public:
    virtual ~IDeviceStore() = default;

    /// Emits once the product is obtained. Completes with no value when the player cancels, or has it already.
    virtual Observable<Unit> Purchase(std::string productId, std::string source) = 0;
    /// The same for the offer that a bar code of the catalogue names, bought by that player.
    virtual Observable<Unit> PurchaseOffer(std::string barCode, std::string userId) = 0;
    /// Also true for what came in an offer or a pack.
    virtual bool Owns(std::string_view productId) const = 0;
};

struct StoreProvider {
    static std::shared_ptr<IDeviceStore> GetDeviceStore();
};

/// Whether the player has the product, from the store or for coins. `ExpansionPurchased` tells when to ask again.
bool IsOwned(std::string_view productId);

}  // namespace velmora::commerce
