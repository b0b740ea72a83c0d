/*
 * Buys a product in the device's store and then announces each expansion that came with it.
 * Special offers are translated into their contents first, so listeners compare plain expansion
 * ids and need not know the offers.
 */
#include <map>

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

std::vector<std::string> ExpansionsIn(const std::string& productId) {
    static const std::map<std::string, std::vector<std::string>> Offers{
        {ProductIds::SentrovaSpecialOffer, {ProductIds::Sentrova}},
        {ProductIds::PremiumToolsSpecialOffer, {ProductIds::PremiumTools}},
        {ProductIds::ComboPackSpecialOffer, {ProductIds::Sentrova, ProductIds::PremiumTools}},
    };
    const auto offer = Offers.find(productId);
    // A product that is no offer stands for itself. The combo offer gives two ids and so two
    // announcements for a single purchase.
    return offer == Offers.end() ? std::vector{productId} : offer->second;
}

struct PurchaseExpansion final : IPurchaseExpansion {
    Observable<Unit> Execute(std::string productId, std::string source) override {
        // The announcements hang on the store's emission, so a purchase that fails announces
        // nothing.
        return StoreProvider::GetDeviceStore()->Purchase(productId, std::move(source)).Do([productId] {
            for (const auto& expansion : ExpansionsIn(productId)) {
                GameExpansionsProvider::OnExpansionPurchased().OnNext({expansion});
            }
        });
    }
};

}  // namespace

std::shared_ptr<IPurchaseExpansion> GameExpansionsProvider::PurchaseExpansion() {
    return Provider::Service<IPurchaseExpansion, commerce::PurchaseExpansion>("GameExpansions.PurchaseExpansion");
}

}  // namespace velmora::commerce
