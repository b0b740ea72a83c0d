#pragma once

#include "commerce/shop/shop.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::commerce {

class INoEnoughCoinsView {
public:
    virtual ~INoEnoughCoinsView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Observable<Unit> OnPurchaseButtonClicked() const = 0;
    virtual Observable<Unit> OnCloseButtonClicked() const = 0;
    virtual std::string ProductId() const = 0;
    virtual std::string Source() const = 0;
    virtual void Source(std::string source) = 0;
};

/// Opens when a purchase lacks coins, and offers a coin pack from the store.
class NoEnoughCoinsPresenter {
public:
    explicit NoEnoughCoinsPresenter(INoEnoughCoinsView& view);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

class NoEnoughCoinsView final : public Component, public INoEnoughCoinsView {
public:
    /// The coin pack offered.
    std::string productId = ProductsConstants::CoinsLarge;
    Ref<Object> content;
    Ref<ui::Button> purchaseButton;
    Ref<ui::Button> rejectButton;

    void Show() override { content->SetActive(true); }
    void Hide() override { content->SetActive(false); }
    Observable<Unit> OnPurchaseButtonClicked() const override {
        return purchaseButton->OnClick().ThrottleFirst(1s, Clock::Real);
    }
    Observable<Unit> OnCloseButtonClicked() const override {
        return rejectButton->OnClick().ThrottleFirst(1s, Clock::Real);
    }
    std::string ProductId() const override { return productId; }
    std::string Source() const override { return source_; }
    void Source(std::string source) override { source_ = std::move(source); }

private:
    void Start() override { presenter_ = std::make_unique<NoEnoughCoinsPresenter>(*this); }
    void OnDestroyed() override;

    std::unique_ptr<NoEnoughCoinsPresenter> presenter_;
    std::string source_;
};

/// The coin price of an exchange product, with the coin.
class ExchangeShopProductPriceView final : public Component {
public:
    std::string productId;
    Ref<ui::Text> priceText;

private:
    void Start() override;
};

/// What the store asks for a product.
class IAPShopProductPriceView final : public Component {
public:
    std::string productId;
    Ref<ui::Text> priceText;

private:
    void Start() override;
};

/// How much of a resource a store product gives.
class IapShopProductRewardView final : public Component {
public:
    std::string productId;
    std::string resourceToShowId = "Coins";
    Ref<ui::Text> rewardText;
    std::string rewardPrefix;
    std::string rewardSuffix;

private:
    void Start() override;
};

}  // namespace velmora::commerce
