/*
 * Joins the shop's requests to the registry: a fetched catalogue is registered with the store, and
 * a bar code is traded by the ids that the back-end knows.
 */
#include "backend/purchases/purchase_service.h"

namespace velmora::backend {

Observable<Unit> PurchaseService::Register(const std::string& userId,
                                           const Observable<std::vector<Product>>& catalogue) {
    return catalogue.ContinueWith([self = shared_from_this(), userId](const std::vector<Product>& products) {
        return self->registry_.Register(userId, products, self->store_).ToObservable();
    });
}

Observable<ExchangeResult> PurchaseService::Exchange(const std::string& userId, const std::string& barCode) {
    return rx::Defer([self = shared_from_this(), userId, barCode] {
        const ExchangeProduct& offer = self->registry_.GetExchangeProductRecord(barCode);
        // Copied before the request goes out, because a new registration may replace the offers,
        // and so end this reference, before the answer comes.
        const ExchangeResult result{offer.paymentMethodId, offer.id, offer.items, offer.exchangeItems};
        return self->shop_.Exchange(userId, offer.id, offer.paymentMethodId).Select([result] { return result; });
    });
}

}  // namespace velmora::backend
