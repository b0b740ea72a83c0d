/*
 * Drives a buy button from its first check to the finished purchase. The view's Start builds a
 * presenter, which either hides the button at once or waits for the shop and then listens for
 * holds and clicks. A click goes to Buy, which pays with coins or through the store according to
 * the purchase type. All subscriptions share one container, which the view disposes of when it is
 * destroyed.
 */
#include "commerce/expansions/buy_expansion_button.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "commerce/api/store.h"

namespace velmora::commerce {

using namespace app_services;

BuyExpansionButtonPresenter::BuyExpansionButtonPresenter(IBuyExpansionButtonView& view, std::string productId,
                                                         std::string source, PurchaseType purchaseType)
    : view_(view), productId_(std::move(productId)), source_(std::move(source)), purchaseType_(purchaseType) {
    // A button hidden here subscribes to nothing, so it does not come back by itself if the
    // expansion is enabled later.
    if (IsOwned(productId_) || !GameExpansionsProvider::IsExpansionEnabled()->Execute(productId_)) {
        view_.Hide();
        return;
    }
    // Clicks are subscribed to only inside this callback, so a press before the shop is ready is
    // neither tagged nor sold.
    ShopProvider::WhenInitialized().Subscribe(subscriptions_, [this] {
        view_.OnHoldStart().Subscribe(subscriptions_, [this] {
            TagEvent(EventCategories::Conversion, ConversionEvents::BuyItemStart,
                     {{"item", productId_}, {"source", source_}});
        });
        view_.OnClick().Subscribe(subscriptions_, [this] { Buy(); });
    });
}

void BuyExpansionButtonPresenter::Buy() {
    TagEvent(EventCategories::Conversion, ConversionEvents::BuyItemButton, {{"item", productId_}, {"source", source_}});
    // The button stays, to be tried again.
    const auto warn = [](const Error& error) { Log::Warning("The expansion was not obtained: {}", error.ToString()); };
    if (purchaseType_ == PurchaseType::Exchange) {
        ShopProvider::ExchangeProductAction()
            ->Execute(productId_, source_)
            .Subscribe(
                subscriptions_,
                [this](ExchangePurchaseResult result) {
                    // Any result other than these two leaves the button as it is, with no message.
                    if (result == ExchangePurchaseResult::Success) {
                        // Bought comes before Hide because Hide deactivates the view's object, and
                        // a view may want to play a sound first.
                        view_.Bought();
                        view_.Hide();
                        // Listeners such as the carousel and ExpansionEnabler refresh on this.
                        GameExpansionsProvider::OnExpansionPurchased().OnNext({productId_});
                    } else if (result == ExchangePurchaseResult::NotEnoughCoins) {
                        ShopProvider::OnNoEnoughCoins().OnNext({source_});
                    }
                },
                warn);
        // Keeps a coin purchase from going on to start a store purchase too.
        return;
    }
    GameExpansionsProvider::PurchaseExpansion()
        ->Execute(productId_, source_)
        .Subscribe(
            subscriptions_,
            [this] {
                view_.Bought();
                view_.Hide();
            },
            warn);
}

void BuyExpansionButtonViewBase::Start() {
    // The product, source and mode are copied here, so changing the view's fields after Start has
    // no effect on the sale.
    presenter_ = BuyExpansionButtonPresenter::With(*this, productId, source, Mode());
}

void BuyExpansionButtonViewBase::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

}  // namespace velmora::commerce
