#pragma once

#include <functional>

#include "engine/ui/controls.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/secondary_interactor.h"

namespace velmora::mobile {

/// A tool of the inventory: taken into the hand by its use button, or sold through the shop by its buy button.
class InventoryItemView : public Component {
public:
    Ref<ui::Button> buyButton;
    Ref<ui::Button> useButton;
    Ref<Interactable> interactable;
    Ref<MobileSecondaryInteractor> interactor;
    /// The shop screen.
    Ref<Object> shop;
    /// What opens the shop screen; unset, the screen is just switched on.
    std::function<void()> openShop;

    Observable<Unit> OnBuyButtonPressed() const { return buyPressed_; }
    void SetUseCallback(std::function<void()> callback) { useCallback_ = std::move(callback); }
    void UseAction();
    void OpenShop();

protected:
    virtual Subject<OnEquipEvent> GetOnEquipEvent() const;
    virtual void GrabObject();

private:
    void OnCreated() override;

    Subject<OnEquipEvent> onEquipEvent_;
    Subject<Unit> buyPressed_;
    std::function<void()> useCallback_;
};

/// The screen of tools that the player can take during a wave.
class InventoryView final : public Component {
public:
    Ref<ui::Button> exitButton;
    std::vector<Ref<InventoryItemView>> items;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void CloseInventory() { Hide(); }

private:
    void OnCreated() override;
    void Start() override;
};

/// Opens the inventory. It is not offered in a tutorial wave.
class OpenInventoryButton final : public Component {
public:
    Ref<InventoryView> inventoryView;
    Ref<ui::Button> openButton;

private:
    void OnCreated() override;
};

}  // namespace velmora::mobile
