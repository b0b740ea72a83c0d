/*
 * Holds the item catalogue in memory as a list of entries, and answers questions about it in two
 * ways. The const lookups return entries or shapes at once and leave the object's own lists as
 * they are, while the rest return tasks that yield items. Dealing illegal items also relies on a
 * deck that lasts from one call to the next.
 */
#pragma once

#include "foundation/runtime/runtime.h"
#include "items/api/passenger_items.h"

namespace velmora::items {

class PassengerItemsRepository final : public IPassengerItemsRepository {
public:
    // Entries can be handed in here; without them the catalogue starts empty and needs
    // LoadPointers.
    explicit PassengerItemsRepository(ItemEntries pointers = {}) : pointers_(std::move(pointers)) {}

    void LoadPointers() override;

    ItemEntry GetRandomPassengerItemPointer(const ItemQuery& query) const override;
    ItemEntry GetPointerForItemName(std::string_view itemName) const override;
    std::vector<ShapeName> GetItemShapes(const ItemQuery& query) const override;
    ItemEntries GetAllIllegalItemsExceptBomb(const ItemEntries& skipPointers, std::string_view skin) const override;
    ItemEntries GetAllItemsExceptBombAndSabotage(const ItemEntries& skipPointers, std::string_view skin) const override;

    // The tasks take their arguments by value, since a task may still be running after the
    // caller's own variables are gone.
    Task<std::shared_ptr<PassengerItemData>> GetRandomPassengerItem(ItemQuery query) override;
    Task<ItemPtr> GetPassengerItemById(int id) override;
    Task<ItemPtr> GetPassengerItemByItemName(std::string itemName) override;
    Task<std::vector<ItemPtr>> GetRandomPassengerIllegalItems(int amount, std::string skin,
                                                              ItemEntries exceptItems) override;
    Task<ItemPtr> GetRandomWearableItem(std::vector<WearableType> wearableTypes, std::vector<WearableItemsGroup> groups,
                                        Categories invalidCategories) override;

private:
    ItemEntries DealIllegalItems(std::size_t amount, std::string_view skin, const ItemEntries& exceptItems);

    ItemEntries pointers_;
    /// The illegal items that have not had their turn yet.
    ItemEntries deck_;
};

/// The start-up step that reads the catalogue.
class PassengerItemsRuntimeBehaviour final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::items
