#pragma once

#include "commerce/shop/shop.h"
#include "engine/ui/controls.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::commerce {

class IBuyExpansionButtonView {
public:
    virtual ~IBuyExpansionButtonView() = default;

    virtual Observable<Unit> OnClick() const = 0;
    virtual void Hide() = 0;
    /// The player has just paid for it.
    virtual void Bought() = 0;
    virtual Observable<Unit> OnHoldStart() const = 0;
};

/// Sells an expansion, in the device's store or for coins, once the shop is ready. It hides when the player has it.
class BuyExpansionButtonPresenter {
public:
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

/// A buy button on a screen, in store mode. A second press within a second is one press.
class MobileBuyExpansionButtonView final : public Component, public IBuyExpansionButtonView {
public:
    std::string productId;
    std::string source;
    Ref<ui::Button> button;
    /// May be empty.
    Ref<foundation::ILocalizedAudio> purchaseAudio;

    Observable<Unit> OnClick() const override { return button->OnClick().ThrottleFirst(1s, Clock::Real); }
    void Hide() override { GetObject().SetActive(false); }
    void Bought() override {
        if (purchaseAudio) purchaseAudio->Reproduce();
    }
    Observable<Unit> OnHoldStart() const override { return rx::Never<Unit>(); }

private:
    void Start() override;
    void OnDestroyed() override;

    std::unique_ptr<BuyExpansionButtonPresenter> presenter_;
};

}  // namespace velmora::commerce
