#pragma once

#include "commerce/shop/shop.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"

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

class IShopProductPriceView {
public:
    virtual ~IShopProductPriceView() = default;

    virtual void ShowPrice(std::string price) = 0;
};

/// Shows, once, what a product costs in coins.
class ExchangeShopProductPricePresenter {
public:
    ExchangeShopProductPricePresenter(IShopProductPriceView& view, std::string productId);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// The coin price of an exchange product, with the coin.
class ExchangeShopProductPriceView final : public Component, public IShopProductPriceView {
public:
    std::string productId;
    Ref<ui::Text> priceText;

    void ShowPrice(std::string price) override { priceText->SetText(price + " <sprite=0>"); }

private:
    void Start() override { presenter_ = std::make_unique<ExchangeShopProductPricePresenter>(*this, productId); }
    void OnDestroyed() override;

    std::unique_ptr<ExchangeShopProductPricePresenter> presenter_;
};

/// Shows, once, what the store asks for a product it has.
class IAPShopProductPricePresenter {
public:
    IAPShopProductPricePresenter(IShopProductPriceView& view, std::string productId);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// What the store asks for a product.
class IAPShopProductPriceView final : public Component, public IShopProductPriceView {
public:
    std::string productId;
    Ref<ui::Text> priceText;

    void ShowPrice(std::string price) override { priceText->SetText(std::move(price)); }

private:
    void Start() override { presenter_ = std::make_unique<IAPShopProductPricePresenter>(*this, productId); }
    void OnDestroyed() override;

    std::unique_ptr<IAPShopProductPricePresenter> presenter_;
};

class IIapShopProductRewardView {
public:
    virtual ~IIapShopProductRewardView() = default;

    virtual void ShowRewardAmount(int amount) = 0;
};

/// Shows, once, how much of a resource a store product gives, when it gives any.
class IapShopProductRewardPresenter {
public:
    IapShopProductRewardPresenter(IIapShopProductRewardView& view, std::string productId, std::string resourceId);

    void Dispose() { subscriptions_.Dispose(); }

private:
    CompositeDisposable subscriptions_;
};

/// How much of a resource a store product gives.
class IapShopProductRewardView final : public Component, public IIapShopProductRewardView {
public:
    std::string productId;
    std::string resourceToShowId = "Coins";
    Ref<ui::Text> rewardText;
    std::string rewardPrefix;
    std::string rewardSuffix;

    void ShowRewardAmount(int amount) override {
        rewardText->SetText(fmt::format("{}{}{}", rewardPrefix, amount, rewardSuffix));
    }

private:
    void Start() override {
        presenter_ = std::make_unique<IapShopProductRewardPresenter>(*this, productId, resourceToShowId);
    }
    void OnDestroyed() override;

    std::unique_ptr<IapShopProductRewardPresenter> presenter_;
};

class IShopProductView {
public:
    virtual ~IShopProductView() = default;

    virtual Observable<Unit> OnPurchaseButtonPressed() const = 0;
    virtual void ShowPrice(std::string price) = 0;
    virtual void PlayPurchaseSfx() = 0;
};

/// Sells one store product: shows what the store asks for it, and hands a press to the device's store.
class ShopProductPresenter {
public:
    explicit ShopProductPresenter(IShopProductView& view) : view_(view) {}

    void Initialize(std::string productId);
    void Dispose() { subscriptions_.Dispose(); }

private:
    void Purchase();

    IShopProductView& view_;
    /// The catalogue's code for the offer, once it is known.
    std::string barCode_;
    CompositeDisposable subscriptions_;
};

/// A button that sells a store product, while the shop is switched on. What counts as a press is the concrete
/// button's.
class BaseShopProductView : public Component, public IShopProductView {
public:
    Ref<ui::Text> priceText;
    std::string productId;
    /// May be empty.
    Ref<foundation::ILocalizedAudio> purchaseSfx;

    void ShowPrice(std::string price) override { priceText->SetText(std::move(price)); }
    void PlayPurchaseSfx() override {
        if (purchaseSfx) purchaseSfx->Reproduce();
    }

private:
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<ShopProductPresenter> presenter_;
};

/// A store product's button on a screen. A second tap within a second is one tap.
class ShopProductButtonView final : public BaseShopProductView {
public:
    Ref<ui::Button> button;

    Observable<Unit> OnPurchaseButtonPressed() const override {
        return button->OnClick().ThrottleFirst(1s, Clock::Real);
    }
};

}  // namespace velmora::commerce
