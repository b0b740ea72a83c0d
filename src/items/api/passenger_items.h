#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/task.h"
#include "items/api/item_data.h"
#include "items/api/item_events.h"

namespace velmora::items {

/// Which entries a random pick may give. Wearables never qualify.
struct ItemQuery {
    std::optional<ShapeName> shape;
    /// An entry must have none of these.
    Categories invalidCategories;
    /// When given, an entry must have one of these.
    std::optional<Categories> validCategories;
    /// Lets in the entries of the skin whose name, in lower case, is this. Entries without a skin always qualify.
    std::string skin;
    ItemEntries invalidItems;
};

/// The catalogue of everything a passenger can wear, carry or pack. Each load gives a new record.
class IPassengerItemsRepository {
public:
    virtual ~IPassengerItemsRepository() = default;

    /// Reads and checks the catalogue, which is empty until then.
    virtual void LoadPointers() = 0;

    /// Logs an error and throws when no entry qualifies.
    virtual ItemEntry GetRandomPassengerItemPointer(const ItemQuery& query) const = 0;
    /// Null for an unknown name.
    virtual ItemEntry GetPointerForItemName(std::string_view itemName) const = 0;
    /// The shapes of the qualifying entries, each once.
    virtual std::vector<ShapeName> GetItemShapes(const ItemQuery& query) const = 0;
    virtual ItemEntries GetAllIllegalItemsExceptBomb(const ItemEntries& skipPointers = {},
                                                     std::string_view skin = {}) const = 0;
    virtual ItemEntries GetAllItemsExceptBombAndSabotage(const ItemEntries& skipPointers = {},
                                                         std::string_view skin = {}) const = 0;

    virtual Task<std::shared_ptr<PassengerItemData>> GetRandomPassengerItem(ItemQuery query) = 0;
    /// Fails for an unknown id.
    virtual Task<ItemPtr> GetPassengerItemById(int id) = 0;
    /// Fails for an unknown name.
    virtual Task<ItemPtr> GetPassengerItemByItemName(std::string itemName) = 0;
    /// Deals from a deck, so that no item comes back before the others have had their turn.
    virtual Task<std::vector<ItemPtr>> GetRandomPassengerIllegalItems(int amount, std::string skin,
                                                                      ItemEntries exceptItems) = 0;
    /// Of any type when none is named. Null when nothing qualifies, and always without groups.
    virtual Task<ItemPtr> GetRandomWearableItem(std::vector<WearableType> wearableTypes,
                                                std::vector<WearableItemsGroup> groups,
                                                Categories invalidCategories) = 0;
};

class GrabItemAction;

struct PassengerItemsProvider {
    static std::shared_ptr<IPassengerItemsRepository> PassengerItemsRepository();
    static std::shared_ptr<const std::vector<Shape>> GetItemShapes();
    static std::shared_ptr<items::GrabItemAction> GrabItemAction();

    static Subject<ItemPassengerStateRequestEvent> ItemPassengerStateRequest();
    static Subject<ItemPassengerInteractionRequestEvent> ItemPassengerInteractionRequest();
    static Subject<ItemPassengerRequestRejectEvent> ItemPassengerRequestReject();
    static Subject<OnIllegalItemGrabbedEvent> OnIllegalItemGrabbed();

    /// The state requests that frighten a passenger.
    static Observable<ItemPassengerStateRequestEvent> OnPassengerIntimidationStateRequestEvent();
    static bool IsIntimidationEvent(const ItemPassengerStateRequestEvent& request);
};

}  // namespace velmora::items
