/*
 * Plays the part of a store by remembering the registered product ids and calling each of them
 * free; a price asked before registration, or for an unknown id, is an error.
 */
#include "backend/purchases/store.h"

namespace velmora::backend {

Observable<Unit> FreeStoreAdapter::RegisterProducts(const std::string&,
                                                    const std::vector<InAppProductRegistration>& registrations) {
    return rx::Call([self = shared_from_this(), registrations] {
        // Registering again adds to the earlier ids, and a repeated id changes nothing.
        for (const auto& registration : registrations) self->productIds_.insert(registration.productId);
        // Comes after the ids are in, since whoever waits for readiness may ask for a price at
        // once.
        self->ready_.Finish({});
    });
}

Observable<LocalizedPrice> FreeStoreAdapter::Localize(const std::string& storeProductId) {
    return rx::Call([self = shared_from_this(), storeProductId] {
        if (!self->ready_.IsCompleted()) throw Exception("Store not initialized");
        if (!self->productIds_.contains(storeProductId)) {
            throw IAPProductIdNotRegisteredException("Store product id " + storeProductId + " is not registered ");
        }
        return LocalizedPrice{LocalizedPrice::NoCurrency, "Free"};
    });
}

}  // namespace velmora::backend
