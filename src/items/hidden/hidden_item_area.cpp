/*
 * Turns the data of a hidden item into a real object when the area is grabbed. Init fills the
 * area, ShowGrabArea reveals it, Activate instantiates the item and offers it to the hand, and
 * Empty destroys what came out. itemData_ stands for what is still hidden, while item_ and asset_
 * stand for what has been taken. The scanner variant adds voice lines, a signal that an item is
 * being scanned, and Recycle to clear it all.
 */
#include "items/api/hidden_item_area.h"

#include "engine/assets/assets.h"
#include "engine/interaction/hand.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "passengers/api/voice.h"

namespace velmora::items {
namespace {

/// Long enough for the hand to have left the pocket, or the item would knock its owner over.
constexpr auto GhostTime = 500ms;

using passengers::PassengerVoiceProvider;

}  // namespace

void BaseHiddenPassengerItemArea::Init(ItemPtr itemData, RespawnPositions itemRespawnPositions) {
    // A clearing still pending from an earlier grab would wipe the new item's data.
    forgetting_.Dispose();
    itemRespawnPositions_ = std::move(itemRespawnPositions);
    itemData_ = std::move(itemData);
    areaCollider->SetEnabled(true);
    visualArea->SetActive(false);
}

bool BaseHiddenPassengerItemArea::HasItemWithCategory(PassengerItemCategory category) const {
    return itemData_ && itemData_->HasCategory(category);
}

void BaseHiddenPassengerItemArea::ShowGrabArea() {
    if (!HasItem()) return;
    visualArea->SetActive(true);
    OnShow();
}

void BaseHiddenPassengerItemArea::HideGrabArea() { visualArea->SetActive(false); }

void BaseHiddenPassengerItemArea::Activate(Hand& hand) {
    // itemData_ stays set for a while after a grab, so the pending clearing is what turns away a
    // second grab in that time.
    if (!HasItem() || !forgetting_.IsDisposed()) return;
    HideGrabArea();
    // Holds on to the data after itemData_ is cleared, until Empty lets go of both.
    asset_ = itemData_;
    item_ = InstantiatePassengerItem(*itemData_);
    if (hand.IsEmpty()) hand.Select(*item_->grabInteractable);

    // The data goes at the end of the next frame, so HasItemWithCategory still answers for the
    // item during the grab.
    forgetting_ = rx::NextFrame().SelectMany(rx::EndOfFrame).Subscribe(*this, [this] { itemData_ = nullptr; });
    OnActivate();
    onActivated_.OnNext();
}

void BaseHiddenPassengerItemArea::OnActivate() { areaCollider->SetEnabled(false); }

void BaseHiddenPassengerItemArea::Empty() {
    if (const auto item = std::exchange(item_, nullptr)) item->DestroyObjectSafely();
    itemData_ = asset_ = nullptr;
}

PassengerItem& BaseHiddenPassengerItemArea::InstantiatePassengerItem(const PassengerItemData& data) {
    const auto item = data.GetPrefab().Instantiate(Pose{GetObject().Position()}).GetInChildren<PassengerItem>();
    item->Init(GetPassengerItemType(), itemRespawnPositions_, data.GetItemName(), data.GetId());
    if (data.GetHiddenItem()) item->HideItem(data.GetHiddenItem(), itemRespawnPositions_);

    item->SetKinematicAs(true);
    item->SetCollidersEnabledAs(false, false);
    rx::Timer(GhostTime).Subscribe(*this, [item] {
        // Empty may have destroyed the item before the time was up. Otherwise its colliders come
        // back first, so that it is not released to physics without them.
        if (!item) return;
        item->SetCollidersEnabledAs(true, false);
        item->SetKinematicAs(false);
    });
    return *item;
}

void HiddenPassengerItemScannerArea::Init(ItemPtr itemData, RespawnPositions itemRespawnPositions,
                                          Subject<> onItemBeingScanned, bool isFtue) {
    BaseHiddenPassengerItemArea::Init(std::move(itemData), std::move(itemRespawnPositions));
    onItemBeingScanned_ = std::move(onItemBeingScanned);
    isFtue_ = isFtue;
}

void HiddenPassengerItemScannerArea::Recycle() {
    isFtue_ = false;
    if (tooltip) tooltip->SetActive(false);
    GetObject().SetActive(false);
    HideGrabArea();
    Empty();
}

void HiddenPassengerItemScannerArea::OnCreated() {
    if (tooltip) tooltip->SetActive(false);
}

void HiddenPassengerItemScannerArea::Update() {
    if (const auto camera = Camera::Main()) GetObject().LookAt(camera->GetObject().Position());
}

// ShowGrabArea stops before this call when there is no item, so an empty area neither speaks nor
// signals.
void HiddenPassengerItemScannerArea::OnShow() {
    PassengerVoiceProvider::OnGenericAudioRequest().OnNext({"scanner_finds", true});
    onItemBeingScanned_.OnNext();
}

void HiddenPassengerItemScannerArea::OnActivate() {
    // The base switches the area's collider off, so an override that skips it leaves the collider
    // on after the grab.
    BaseHiddenPassengerItemArea::OnActivate();
    PassengerVoiceProvider::OnGenericAudioRequest().OnNext({"grab_pockets", true});
}

}  // namespace velmora::items
