/*
 * Answers questions about a passenger: whether two looks show the same person, and what is worn,
 * packed, carried or hidden. The item checks mostly build on one gathered list, which includes
 * hidden items.
 */
#include "waves/api/passenger_data.h"

#include <algorithm>

namespace velmora::waves {

using items::ItemPtr;
using enum items::PassengerItemCategory;

bool PassengerLook::HasSameFaceAs(const PassengerLook& other) const {
    // Clothes change between the board and the desk; a fixed character is always himself.
    const auto face = [](const PassengerLook& look) {
        // Works on a copy, so the look keeps its clothes while the rest is compared.
        auto parts = look.parts;
        for (const BodyPart clothes : {BodyPart::Torso, BodyPart::Pants, BodyPart::Shoes}) parts.erase(clothes);
        return parts;
    };
    if (theme->name != other.theme->name) return false;
    return theme->isFixed || (body == other.body && skinTone == other.skinTone && face(*this) == face(other));
}

std::vector<ItemPtr> PassengerData::GetAllItems() const {
    std::vector<ItemPtr> all = wearItems;
    for (const auto& packed : luggageItems) all.push_back(packed.itemData);
    if (carryItem) all.push_back(carryItem);

    // The count is fixed before hidden items are appended, so the search goes one level deep:
    // three items with one hiding another give four, and the fourth is not searched.
    const std::size_t inSight = all.size();
    for (std::size_t i = 0; i < inSight; ++i) {
        if (ItemPtr hidden = all[i]->GetHiddenItem()) all.push_back(std::move(hidden));
    }
    return all;
}

std::vector<ItemPtr> PassengerData::GetIllegalItems() const {
    auto all = GetAllItems();
    std::erase_if(all, [](const ItemPtr& item) { return !item->HasCategory(Illegal); });
    return all;
}

bool PassengerData::HasItemCategory(items::PassengerItemCategory category) const {
    return std::ranges::any_of(GetAllItems(), [&](const ItemPtr& item) { return item->HasCategory(category); });
}

bool PassengerData::IsCarryItemABomb() const { return carryItem && carryItem->HasCategory(Bomb); }

// Looks at the packed items themselves. A bomb hidden inside one is found by HasItemCategory, not
// here.
bool PassengerData::HasVisibleBombInLuggage() const {
    return std::ranges::any_of(luggageItems, [](const auto& packed) { return packed.itemData->HasCategory(Bomb); });
}

}  // namespace velmora::waves
