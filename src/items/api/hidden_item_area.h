#pragma once

#include "items/api/passenger_item.h"

namespace velmora {
class Collider;
}

namespace velmora::items {

class IHiddenPassengerItemArea {
public:
    virtual ~IHiddenPassengerItemArea() = default;

    virtual bool HasItem() const = 0;
    virtual void ShowGrabArea() = 0;
    virtual void HideGrabArea() = 0;
    /// The item has been taken out.
    virtual Observable<Unit> OnActivated() const = 0;
};

/// A hiding place. Its item is only a record until the officer takes it out, and goes when the area goes.
class BaseHiddenPassengerItemArea : public Component, public IHiddenPassengerItemArea {
public:
    /// Shows where to reach, once the item has been found.
    Ref<Object> visualArea;
    Ref<Collider> areaCollider;

    /// A null item leaves it empty.
    void Init(ItemPtr itemData, RespawnPositions itemRespawnPositions);

    bool HasItem() const override { return itemData_ != nullptr; }
    bool HasItemWithCategory(PassengerItemCategory category) const;
    void ShowGrabArea() override;
    void HideGrabArea() override;
    bool IsVisible() const { return visualArea->IsActive(); }

    /// Makes the item and puts it into the hand. A hand that is not empty lets it fall.
    void Activate(Hand& hand);
    Observable<Unit> OnActivated() const override { return onActivated_; }
    /// What was taken out last, while it exists.
    Ref<PassengerItem> Item() const { return item_; }

protected:
    virtual PassengerItemType GetPassengerItemType() const = 0;
    virtual void OnShow() {}
    virtual void OnActivate();
    /// Forgets what is hidden, and destroys what was taken out.
    void Empty();

private:
    void OnDestroyed() override { Empty(); }
    PassengerItem& InstantiatePassengerItem(const PassengerItemData& data);

    ItemPtr itemData_;
    /// Keeps the template of the item that was taken out loaded.
    ItemPtr asset_;
    Ref<PassengerItem> item_;
    RespawnPositions itemRespawnPositions_;
    Subject<> onActivated_;
    Disposable forgetting_;
};

class HiddenPassengerItemInsideItemArea final : public BaseHiddenPassengerItemArea {
    PassengerItemType GetPassengerItemType() const override { return PassengerItemType::HiddenInsideItem; }
};

/// A passenger's pocket, which the wand finds.
class HiddenPassengerItemScannerArea final : public BaseHiddenPassengerItemArea {
public:
    /// Kept hidden, if there is one.
    Ref<Object> tooltip;

    void Init(ItemPtr itemData, RespawnPositions itemRespawnPositions, Subject<> onItemBeingScanned, bool isFtue);
    /// Empties it and deactivates its object, ready for the next passenger.
    void Recycle();
    bool IsFtue() const { return isFtue_; }

private:
    PassengerItemType GetPassengerItemType() const override { return PassengerItemType::OnBody; }
    void OnCreated() override;
    void Update() override;
    void OnShow() override;
    void OnActivate() override;

    Subject<> onItemBeingScanned_;
    bool isFtue_ = false;
};

}  // namespace velmora::items
