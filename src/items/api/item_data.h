#pragma once

#include <memory>
#include <string>

#include "items/api/item_types.h"

namespace velmora {
struct ObjectTemplate;
class Texture;
}  // namespace velmora

namespace velmora::foundation {
template <class T>
class IRefCountedAsset;
}

namespace velmora::items {

class PassengerItemData;
using ItemPtr = std::shared_ptr<const PassengerItemData>;

/// A catalogue entry with its object template loaded. Its users share it, and the last of them lets the template go.
class PassengerItemData {
public:
    using Asset = std::shared_ptr<foundation::IRefCountedAsset<ObjectTemplate>>;

    PassengerItemData(ItemEntry entry, Asset asset) : entry_(std::move(entry)), asset_(std::move(asset)) {}

    const ItemEntry& GetEntry() const { return entry_; }
    int GetId() const { return entry_->id; }
    const std::string& GetItemName() const { return entry_->itemName; }
    const Shape& GetShape() const { return entry_->shape; }
    bool HasCategory(PassengerItemCategory category) const { return entry_->HasCategory(category); }
    bool IsWearable() const { return entry_->IsWearable(); }
    std::optional<WearableType> GetWearableType() const { return entry_->wearableType; }

    /// The template to instantiate.
    const ObjectTemplate& GetPrefab() const;
    /// Rendered from the model when it is first asked for, since most items never stand on a board.
    /// Throws when there is none.
    std::shared_ptr<Texture> GetImage() const;

    /// Null when nothing is hidden inside.
    const ItemPtr& GetHiddenItem() const { return hiddenItem_; }
    /// Replaces any earlier one.
    void AddHiddenItem(ItemPtr hiddenItem) { hiddenItem_ = std::move(hiddenItem); }

    bool operator==(const PassengerItemData& other) const { return GetId() == other.GetId(); }

private:
    ItemEntry entry_;
    Asset asset_;
    ItemPtr hiddenItem_;
};

/// An item as it lies in a suitcase.
struct LuggageItem {
    ItemPtr itemData;
    /// Where the origin of its shape, and of its model, lies.
    Cell cell;
    /// Quarter turns about the vertical axis, from 0 to 3.
    int rotation = 0;

    std::vector<Cell> GetCoveredCells() const { return itemData->GetShape().Placed(cell, rotation); }
    /// Seen from the centre of the suitcase's cell (0, 0).
    Pose GetLocalPose() const { return {cell.Position(), Euler(0, 90.f * static_cast<float>(rotation), 0)}; }
};

}  // namespace velmora::items
