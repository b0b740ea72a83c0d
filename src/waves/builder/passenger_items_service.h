#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_services/api/feature_toggles.h"
#include "commerce/api/skins.h"
#include "items/api/passenger_items.h"
#include "waves/api/game_mode.h"

namespace velmora::waves {

/// The item catalogue as the game being played sees it: with the items of the active skin, and without those that
/// are switched off or belong to a special passenger. It sets the skin of every query itself.
class PassengerItemsService {
public:
    PassengerItemsService(std::shared_ptr<items::IPassengerItemsRepository> repository,
                          std::shared_ptr<commerce::ISkinsRepository> skins,
                          std::shared_ptr<IGameModeRepository> gameModes,
                          std::shared_ptr<app_services::IFeatureToggleService> toggles)
        : repository_(std::move(repository)),
          skins_(std::move(skins)),
          gameModes_(std::move(gameModes)),
          toggles_(std::move(toggles)) {}

    Task<std::shared_ptr<items::PassengerItemData>> GetRandomPassengerItem(items::ItemQuery query) const;
    /// As many as make `amount` together with `exceptItems`.
    Task<std::vector<items::ItemPtr>> GetRandomIllegalItems(int amount, items::ItemEntries exceptItems) const;
    Task<items::ItemPtr> GetBombItem() const;
    Task<items::ItemPtr> GetSabotage() const;
    /// Null when the groups hold nothing of these types.
    Task<items::ItemPtr> GetRandomWearablePassengerItem(std::vector<items::WearableType> wearableTypes,
                                                        std::vector<items::WearableItemsGroup> groups) const;
    Task<items::ItemPtr> GetItemFor(int itemId) const;
    Task<items::ItemPtr> GetItemFor(std::string itemName) const;

    std::vector<items::ShapeName> GetAvailableShapes(items::ItemQuery query) const;
    /// Null for an unknown name.
    items::ItemEntry GetPointerForId(std::string_view itemName) const;
    /// For each name in turn, every illegal entry of that name that is neither a bomb nor of a skin.
    items::ItemEntries GetIllegalItemsFor(const std::vector<std::string>& itemNames) const;
    bool AreSabotagesEnabled() const;

private:
    /// In lower case; empty unless the skinned mode is played with another skin than the default.
    std::string GetActiveSkin() const;
    items::Categories WrapInvalidCategories(items::Categories invalidCategories) const;
    items::ItemQuery Narrowed(items::ItemQuery query) const;

    std::shared_ptr<items::IPassengerItemsRepository> repository_;
    std::shared_ptr<commerce::ISkinsRepository> skins_;
    std::shared_ptr<IGameModeRepository> gameModes_;
    std::shared_ptr<app_services::IFeatureToggleService> toggles_;
};

}  // namespace velmora::waves
