#pragma once

#include "backend/purchases/product.h"
#include "commerce/api/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::commerce {

/// The store of a device that has none. It charges nothing, asks before it gives, and keeps what the player owns in
/// the preference store.
class FreeStore final : public IDeviceStore {
public:
    Observable<Unit> Purchase(std::string productId, std::string source) override;
    Observable<Unit> PurchaseOffer(std::string barCode, std::string userId) override;
    bool Owns(std::string_view productId) const override;

private:
    /// Asks, then gives what the product holds.
    static Observable<Unit> Sell(Observable<backend::IAPProduct> product, std::string source);
};

/// Where the free store asks. It stands under the start-up runner, over every scene.
class StoreSheetView final : public Component {
public:
    /// Authored inactive.
    Ref<Object> content;
    Ref<ui::Text> priceText;
    Ref<ui::Button> confirmButton;
    Ref<ui::Button> cancelButton;

    /// Emits when the player confirms, and just completes when he does not or another question is open.
    Observable<Unit> Ask(const backend::IAPProduct& product);

private:
    void OnCreated() override;
};

}  // namespace velmora::commerce
