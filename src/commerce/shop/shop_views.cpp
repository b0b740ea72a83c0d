#include "commerce/shop/shop_views.h"

#include "commerce/api/store.h"

namespace velmora::commerce {

NoEnoughCoinsPresenter::NoEnoughCoinsPresenter(INoEnoughCoinsView& view) {
    view.OnCloseButtonClicked().Subscribe(subscriptions_, [&view] { view.Hide(); });
    view.OnPurchaseButtonClicked().Subscribe(subscriptions_, [this, &view] {
        StoreProvider::GetDeviceStore()
            ->Purchase(view.ProductId(), view.Source())
            .Subscribe(
                subscriptions_, [&view] { view.Hide(); },
                [](const Error& error) { Log::Warning("The coins were not bought: {}", error.Message()); });
    });
    ShopProvider::OnNoEnoughCoins().Subscribe(subscriptions_, [&view](const NoEnoughCoinsEvent& event) {
        view.Source(event.source);
        view.Show();
    });
    view.Hide();
}

void NoEnoughCoinsView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void ExchangeShopProductPriceView::Start() {
    ShopProvider::GetPurchaseService()->FindExchangeProduct(productId).Subscribe(
        *this, [this](const backend::ExchangeProduct& product) {
            if (product.exchangeItems.empty()) return;
            priceText->SetText(fmt::format("{} <sprite=0>", product.exchangeItems.front().quantity));
        });
}

void IAPShopProductPriceView::Start() {
    ShopProvider::GetPurchaseService()->FindIAPProduct(productId).Subscribe(
        *this, [this](const backend::IAPProduct& product) { priceText->SetText(ShownPrice(product)); });
}

void IapShopProductRewardView::Start() {
    ShopProvider::GetPurchaseService()->FindIAPProduct(productId).Subscribe(
        *this, [this](const backend::IAPProduct& product) {
            const auto reward = std::ranges::find(product.items, resourceToShowId, &backend::Item::id);
            if (reward == product.items.end()) return;
            rewardText->SetText(fmt::format("{}{}{}", rewardPrefix, reward->quantity, rewardSuffix));
        });
}

}  // namespace velmora::commerce
