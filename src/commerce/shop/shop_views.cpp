/*
 * Connects the shop's widgets to the catalogue and the store through small presenters. A view
 * creates its presenter in Start; the presenter subscribes and writes what it receives back into
 * the view. The callbacks hold plain references to the view or the presenter, so each view
 * disposes of its presenter when it is destroyed.
 */
#include "commerce/shop/shop_views.h"

#include "app_services/api/feature_toggles.h"
#include "backend/api/user_login.h"
#include "commerce/api/store.h"

namespace velmora::commerce {

NoEnoughCoinsPresenter::NoEnoughCoinsPresenter(INoEnoughCoinsView& view) {
    view.OnCloseButtonClicked().Subscribe(subscriptions_, [&view] { view.Hide(); });
    // Product and source are read at the moment of the press, so the purchase carries the source
    // of the latest event. Success closes the popup; a failure is only logged and leaves it open
    // for another try.
    view.OnPurchaseButtonClicked().Subscribe(subscriptions_, [this, &view] {
        StoreProvider::GetDeviceStore()
            ->Purchase(view.ProductId(), view.Source())
            .Subscribe(
                subscriptions_, [&view] { view.Hide(); },
                [](const Error& error) { Log::Error("The coins were not bought: {}", error.Message()); });
    });
    ShopProvider::OnNoEnoughCoins().Subscribe(subscriptions_, [&view](const NoEnoughCoinsEvent& event) {
        // Set before the popup shows, so that a press cannot carry the source of an earlier event.
        view.Source(event.source);
        view.Show();
    });
    view.Hide();
}

void NoEnoughCoinsView::OnDestroyed() {
    // The presenter is null if the object is destroyed before Start has run.
    if (presenter_) presenter_->Dispose();
}

ExchangeShopProductPricePresenter::ExchangeShopProductPricePresenter(IShopProductPriceView& view,
                                                                     std::string productId) {
    ShopProvider::GetExchangeProductPrice()
        ->Execute(std::move(productId))
        .Subscribe(subscriptions_, [&view](int price) {
            // Nothing is given away for coins: 0 is the price of what the catalogue lacks, and no price to show.
            if (price > 0) view.ShowPrice(std::to_string(price));
        });
}

void ExchangeShopProductPriceView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

// A product that the catalogue lacks emits nothing, and the text stays as it was.
IAPShopProductPricePresenter::IAPShopProductPricePresenter(IShopProductPriceView& view, std::string productId) {
    ShopProvider::GetPurchaseService()
        ->FindIAPProduct(std::move(productId))
        .Subscribe(subscriptions_,
                   [&view](const backend::IAPProduct& product) { view.ShowPrice(ShownPrice(product)); });
}

void IAPShopProductPriceView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

IapShopProductRewardPresenter::IapShopProductRewardPresenter(IIapShopProductRewardView& view, std::string productId,
                                                             std::string resourceId) {
    ShopProvider::GetPurchaseService()
        ->FindIAPProduct(std::move(productId))
        .Subscribe(subscriptions_, [&view, resourceId](const backend::IAPProduct& product) {
            // Only the resource asked for is shown: with items of 500 "Coins" and 1 of something
            // else, "Coins" shows 500. A product without that resource leaves the text alone.
            const auto reward = std::ranges::find(product.items, resourceId, &backend::Item::id);
            if (reward != product.items.end()) view.ShowRewardAmount(reward->quantity);
        });
}

void IapShopProductRewardView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void ShopProductPresenter::Initialize(std::string productId) {
    ShopProvider::GetPurchaseService()
        ->FindIAPProduct(std::move(productId))
        .Subscribe(subscriptions_, [this](const backend::IAPProduct& product) {
            barCode_ = product.barCode;
            view_.ShowPrice(ShownPrice(product));
        });
    // Presses are heard even if the lookup found nothing; Purchase then ignores them, because
    // barCode_ is still empty.
    view_.OnPurchaseButtonPressed().Subscribe(subscriptions_, [this] { Purchase(); });
}

void ShopProductPresenter::Purchase() {
    // Before the catalogue names the offer there is nothing to sell.
    if (barCode_.empty()) return;
    // The bar code is copied into the lambda, so the offer is the one known at the press even if
    // the credential arrives later. First keeps one press to one purchase. The sound plays only
    // when the store reports success.
    backend::UserLoginProvider::LoggedInUserService()
        ->GetUserCredential()
        .First()
        .SelectMany([barCode = barCode_](const backend::UserCredential& player) {
            return StoreProvider::GetDeviceStore()->PurchaseOffer(barCode, player.GetUserAppId());
        })
        .Subscribe(
            subscriptions_, [this] { view_.PlayPurchaseSfx(); },
            [](const Error& error) { Log::Warning("The store product was not bought: {}", error.Message()); });
}

void BaseShopProductView::Start() {
    // With the shop off there is no presenter: the price text is left untouched and presses do
    // nothing.
    if (!app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsShopEnabled)) return;
    presenter_ = std::make_unique<ShopProductPresenter>(*this);
    presenter_->Initialize(productId);
}

void BaseShopProductView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

}  // namespace velmora::commerce
