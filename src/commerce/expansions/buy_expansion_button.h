#pragma once

#include "commerce/shop/shop.h"
#include "engine/interaction/interactable.h"
#include "engine/ui/controls.h"
#include "foundation/audio/localized_audio.h"
#include "items/buttons/press_and_hold_button.h"

namespace velmora::commerce {

class IBuyExpansionButtonView {
public:
    virtual ~IBuyExpansionButtonView() = default;

    virtual Observable<Unit> OnClick() const = 0;
    virtual void Hide() = 0;
    virtual Observable<Unit> OnHoldStart() const = 0;
    /// The player has just paid for it.
    virtual void Bought() = 0;
};

/// Sells an expansion, in the device's store or for coins, once the shop is ready. It hides when the player has it.
class BuyExpansionButtonPresenter {
public:
    /// The shop's flag and actions and the expansions' own come from their providers.
    static std::unique_ptr<BuyExpansionButtonPresenter> With(IBuyExpansionButtonView& view, std::string productId,
                                                             std::string source, PurchaseType purchaseType) {
        return std::make_unique<BuyExpansionButtonPresenter>(view, std::move(productId), std::move(source),
                                                             purchaseType);
    }

    BuyExpansionButtonPresenter(IBuyExpansionButtonView& view, std::string productId, std::string source,
                                PurchaseType purchaseType);

    void Dispose() { subscriptions_.Dispose(); }

private:
    void Buy();

    IBuyExpansionButtonView& view_;
    std::string productId_;
    std::string source_;
    PurchaseType purchaseType_;
    CompositeDisposable subscriptions_;
};

/// What every buy button is: one expansion, sold from the moment it starts until it is destroyed. The buttons differ
/// in what counts as a press and in how they make the player pay.
class BuyExpansionButtonViewBase : public Component, public IBuyExpansionButtonView {
public:
    std::string productId;
    /// Where the sale is told to have started, for analytics.
    std::string source;

    void Hide() override { GetObject().SetActive(false); }
    Observable<Unit> OnHoldStart() const override { return rx::Never<Unit>(); }
    void Bought() override {}

protected:
    virtual PurchaseType Mode() const { return PurchaseType::InAppPurchase; }

private:
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<BuyExpansionButtonPresenter> presenter_;
};

/// A buy button in the world that sells only once it has been held down, in the store or for coins.
class BuyExpansionButtonHoldView final : public BuyExpansionButtonViewBase {
public:
    PurchaseType purchaseType = PurchaseType::InAppPurchase;
    Ref<items::PressAndHoldButton> button;

    /// Every completed hold counts.
    Observable<Unit> OnClick() const override { return button->OnClickComplete(); }
    Observable<Unit> OnHoldStart() const override { return button->OnHoldStart(); }

private:
    PurchaseType Mode() const override { return purchaseType; }
};

/// A buy button on a canvas in the world, which sells as soon as it is pressed down. A second press within a second
/// is one press.
class BuyExpansionButtonUIView final : public BuyExpansionButtonViewBase {
public:
    Ref<ui::Control> button;

    Observable<Unit> OnClick() const override { return button->OnDown().ThrottleFirst(1s, Clock::Real); }
};

/// A buy button in the world that a hand takes hold of. A second touch within a second is one touch.
class BuyExpansionButtonView final : public BuyExpansionButtonViewBase {
public:
    Ref<Interactable> button;

    Observable<Unit> OnClick() const override {
        return button->OnSelectEntered().AsUnit().ThrottleFirst(1s, Clock::Real);
    }
};

/// A buy button on the phone's screen, in store mode. A second tap within a second is one tap.
class MobileBuyExpansionButtonView final : public BuyExpansionButtonViewBase {
public:
    Ref<ui::Button> button;
    /// May be empty.
    Ref<foundation::ILocalizedAudio> purchaseAudio;

    Observable<Unit> OnClick() const override { return button->OnClick().ThrottleFirst(1s, Clock::Real); }
    void Bought() override { foundation::Play(purchaseAudio); }
};

}  // namespace velmora::commerce
