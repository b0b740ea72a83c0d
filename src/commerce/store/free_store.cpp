/*
 * Sells products on the device itself: a purchase looks up the product, asks the player through
 * the sheet, and on his confirmation marks the goods in Preferences or adds coins to the user
 * resources. Both ways of buying meet in Sell, whose stream emits after delivery and completes
 * empty when the player declines or already owns the product. The sheet puts itself into a shared
 * slot when it is created, which has to happen before the first sale.
 */
#include "commerce/store/free_store.h"

#include "commerce/api/user_resources.h"
#include "commerce/shop/shop.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

std::string OwnedKey(std::string_view productId) { return fmt::format("FreeStore.Owned.{}", productId); }

// Returns the shared slot by reference, so that OnCreated can fill it by assignment and Sell then
// reads the same one.
Ref<StoreSheetView>& Sheet() { return *Provider::Service<Ref<StoreSheetView>>("StoreProvider.Sheet"); }

/// Coins are used up, so a product that gives them is never owned and can be had again.
void Deliver(const backend::IAPProduct& product, const std::string& source) {
    bool isKept = true;
    for (const auto& [id, quantity] : product.items) {
        if (id == UserResourceConstants::Coins) {
            UserResourcesProvider::GetUserResourceService()->IncrementBy(id, quantity, source);
            isKept = false;
        } else {
            Preferences::SetInt(OwnedKey(id), 1);
        }
    }
    // Example: a product that holds coins and a hat adds the coins and marks the hat's id, but
    // leaves the product's own id unmarked.
    if (isKept) Preferences::SetInt(OwnedKey(product.id), 1);
    Preferences::Save();
}

}  // namespace

Observable<Unit> FreeStore::Purchase(std::string productId, std::string source) {
    // Deferred, so ownership is judged when somebody subscribes and not when the stream is built.
    return rx::Defer([=] {
        if (IsOwned(productId)) return rx::Empty();
        return Sell(
            ShopProvider::GetPurchaseService()->FindIAPProduct(productId).IfEmpty(
                rx::Throw<backend::IAPProduct>(backend::ProductNotFoundException("The store has no " + productId))),
            source);
    });
}

// The free store charges nobody, so it need not know who buys.
Observable<Unit> FreeStore::PurchaseOffer(std::string barCode, std::string /*userId*/) {
    return rx::Defer([=] {
        const auto products = ShopProvider::GetPurchaseService()->GetIAPProducts().SelectMany(
            [barCode](const std::vector<backend::IAPProduct>& all) {
                const auto found = std::ranges::find(all, barCode, &backend::IAPProduct::barCode);
                return found == all.end() ? rx::Throw<backend::IAPProduct>(
                                                backend::ProductNotFoundException("The store has no offer " + barCode))
                                          : rx::Return(*found);
            });
        // An offer already owned is filtered out, and the stream completes without opening the
        // sheet.
        return Sell(products.Where([](const backend::IAPProduct& product) { return !IsOwned(product.id); }), "Shop");
    });
}

Observable<Unit> FreeStore::Sell(Observable<backend::IAPProduct> product, std::string source) {
    return product.SelectMany([source](const backend::IAPProduct& offered) {
        // Delivery runs on the confirming click, before the subscriber hears of it. A cancel emits
        // nothing, so nothing is delivered.
        return Sheet()->Ask(offered).Do([=] { Deliver(offered, source); });
    });
}

bool FreeStore::Owns(std::string_view productId) const { return Preferences::GetInt(OwnedKey(productId)) == 1; }

void StoreSheetView::OnCreated() { Sheet() = *this; }

Observable<Unit> StoreSheetView::Ask(const backend::IAPProduct& product) {
    return rx::Defer([this, product] {
        if (content->IsActiveSelf()) return rx::Empty();
        priceText->SetText(ShownPrice(product));
        // The active content also marks the sheet as busy for the check above. Finally hides it
        // after a confirmation, a cancel or an unsubscription, and tests its own handle because
        // the content may be gone by then.
        content->SetActive(true);
        // A popup takes no press in its first moment, so the second tap of a double tap on what opened the sheet
        // is no answer.
        return confirmButton->OnClick().TakeUntil(cancelButton->OnClick()).Take(1).Finally([content = content] {
            if (content) content->SetActive(false);
        });
    });
}

std::shared_ptr<IDeviceStore> StoreProvider::GetDeviceStore() {
    return Provider::Service<IDeviceStore, FreeStore>("StoreProvider.DeviceStore");
}

bool IsOwned(std::string_view productId) {
    return StoreProvider::GetDeviceStore()->Owns(productId) ||
           UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(std::string(productId)) > 0;
}

}  // namespace velmora::commerce
