/*
 * Passes requests on to the item repository after adding what the current game rules out. Skin,
 * game mode and feature toggle are read anew on each call that needs them, so a change between two
 * calls shows in the second.
 */
#include "waves/builder/passenger_items_service.h"

#include "engine/core/text.h"

namespace velmora::waves {

using namespace items;
using enum PassengerItemCategory;

Task<std::shared_ptr<PassengerItemData>> PassengerItemsService::GetRandomPassengerItem(ItemQuery query) const {
    return repository_->GetRandomPassengerItem(Narrowed(std::move(query)));
}

Task<std::vector<ItemPtr>> PassengerItemsService::GetRandomIllegalItems(int amount, ItemEntries exceptItems) const {
    // With an amount of 12 and 3 items excepted, 9 are drawn. The excepted ones are not part of
    // the result, so the caller adds them himself.
    const int missing = amount - static_cast<int>(exceptItems.size());
    if (missing <= 0) co_return {};
    co_return co_await repository_->GetRandomPassengerIllegalItems(missing, GetActiveSkin(), std::move(exceptItems));
}

Task<ItemPtr> PassengerItemsService::GetBombItem() const {
    // Goes straight to the repository, so neither the active skin nor the ruled-out categories
    // touch this query.
    co_return co_await repository_->GetRandomPassengerItem({.validCategories = Categories{Bomb}});
}

Task<ItemPtr> PassengerItemsService::GetSabotage() const {
    co_return co_await GetRandomPassengerItem({.validCategories = Categories{Sabotage}});
}

Task<ItemPtr> PassengerItemsService::GetRandomWearablePassengerItem(std::vector<WearableType> wearableTypes,
                                                                    std::vector<WearableItemsGroup> groups) const {
    // The ruled-out categories apply here, but no skin is passed.
    return repository_->GetRandomWearableItem(std::move(wearableTypes), std::move(groups), WrapInvalidCategories({}));
}

Task<ItemPtr> PassengerItemsService::GetItemFor(int itemId) const { return repository_->GetPassengerItemById(itemId); }

Task<ItemPtr> PassengerItemsService::GetItemFor(std::string itemName) const {
    return repository_->GetPassengerItemByItemName(std::move(itemName));
}

std::vector<ShapeName> PassengerItemsService::GetAvailableShapes(ItemQuery query) const {
    return repository_->GetItemShapes(Narrowed(std::move(query)));
}

ItemEntry PassengerItemsService::GetPointerForId(std::string_view itemName) const {
    return repository_->GetPointerForItemName(itemName);
}

ItemEntries PassengerItemsService::GetIllegalItemsFor(const std::vector<std::string>& itemNames) const {
    const ItemEntries illegal = repository_->GetAllIllegalItemsExceptBomb();
    ItemEntries named;
    // The names set the order, not the catalogue. A name given twice yields its entries twice, and
    // an unknown one adds nothing.
    for (const auto& name : itemNames) {
        for (const auto& entry : illegal) {
            if (entry->itemName == name) named.push_back(entry);
        }
    }
    return named;
}

bool PassengerItemsService::AreSabotagesEnabled() const {
    return toggles_->IsFeatureEnabled(app_services::FeatureTogglesIds::IsSabotagesEnabled);
}

std::string PassengerItemsService::GetActiveSkin() const {
    // Outside the skinned mode the skins are not even asked for.
    if (gameModes_->GetCurrentGameMode() != GameMode::Skinned) return {};
    const auto skin = skins_->GetCurrentSkin();
    return skin == skins_->GetDefaultSkin() ? std::string() : text::ToLower(skin->skinName);
}

Categories PassengerItemsService::WrapInvalidCategories(Categories invalidCategories) const {
    invalidCategories.push_back(CaringObject);
    // Sabotage may already be in the list and then stands there twice.
    if (!AreSabotagesEnabled()) invalidCategories.push_back(Sabotage);
    return invalidCategories;
}

// Shapes and random items both pass through here. Were they narrowed differently, the packing
// could choose a shape for which no item can be drawn.
ItemQuery PassengerItemsService::Narrowed(ItemQuery query) const {
    query.invalidCategories = WrapInvalidCategories(std::move(query.invalidCategories));
    query.skin = GetActiveSkin();
    return query;
}

}  // namespace velmora::waves
