/*
 * Connects the inventory's buttons to the secondary hand and the shop. Using a tool grabs it,
 * hides the screen through a callback and then announces the equipping; buying closes the screen
 * and opens the shop.
 */
#include "mobile/inventory/inventory.h"

#include "waves/api/waves_provider.h"

namespace velmora::mobile {

void InventoryItemView::OnCreated() {
    if (useButton) useButton->OnClick().Subscribe(*this, [this] { UseAction(); });
    if (buyButton) buyButton->OnClick().Subscribe(*this, [this] { OpenShop(); });
    // Fetched once through a virtual call, so a derived view can supply its own subject.
    onEquipEvent_ = GetOnEquipEvent();
}

Subject<OnEquipEvent> InventoryItemView::GetOnEquipEvent() const { return InventoryEventProvider::OnEquipEvent(); }

// Both references must be set.
void InventoryItemView::GrabObject() { interactor->GrabObject(*interactable); }

void InventoryItemView::UseAction() {
    GrabObject();
    if (useCallback_) useCallback_();
    onEquipEvent_.OnNext({});
}

void InventoryItemView::OpenShop() {
    // Sent before the shop opens, so that the inventory, which listens to it, closes first.
    buyPressed_.OnNext();
    if (openShop)
        openShop();
    else if (shop)
        shop->SetActive(true);
}

void InventoryView::OnCreated() {
    exitButton->OnClick().Subscribe(*this, [this] { CloseInventory(); });
    std::vector<Observable<Unit>> buys;
    // Gathered once, so an item added to the list later would not close the screen.
    for (const auto& item : items) buys.push_back(item->OnBuyButtonPressed());
    rx::Merge(buys).Subscribe(*this, [this] { CloseInventory(); });
}

void InventoryView::Start() {
    for (const auto& item : items) item->SetUseCallback([this] { Hide(); });
}

void OpenInventoryButton::OnCreated() {
    inventoryView->Hide();
    openButton->OnClick().Subscribe(*this, [this] { inventoryView->Show(); });
    waves::WavesProvider::OnSpawnNewWaveEvent().Subscribe(*this, [this](const waves::OnSpawnNewWaveEvent& event) {
        // Decided anew at each wave, so the button comes back after a tutorial wave.
        openButton->GetObject().SetActive(!event.waveData.IsFTUE());
    });
}

}  // namespace velmora::mobile
