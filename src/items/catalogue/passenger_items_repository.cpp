/*
 * Keeps the catalogue in memory and picks items from it by query, name, id or chance, loading a
 * template only when the item itself is asked for. LoadPointers has to run first, since it fills
 * the list that the rest choose from. Queries filter the catalogue into a fresh list and leave it
 * untouched, while illegal items can also be dealt from a deck whose contents carry over from one
 * deal to the next.
 */
#include "items/catalogue/passenger_items_repository.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/assets/ref_count_asset_loader.h"
#include "foundation/collections/lists.h"
#include "items/catalogue/item_content.h"

namespace velmora::items {
namespace {

using enum PassengerItemCategory;

// For entries this compares the shared pointers, not the contents of the items.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class Predicate>
ItemEntries Where(const ItemEntries& entries, Predicate keep) {
    ItemEntries kept;
    kept.reserve(entries.size());
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept), keep);
    return kept;
}

ItemEntries Without(const ItemEntries& entries, const ItemEntries& unwanted) {
    return Where(entries, [&](const ItemEntry& entry) { return !Contains(unwanted, entry); });
}

// An empty category list matches nothing.
bool HasAnyOf(const ItemEntry& entry, const Categories& categories) {
    return std::ranges::find_first_of(entry->itemCategories, categories) != entry->itemCategories.end();
}

// The entry's skin is lowered but the asked one is not, so callers pass it in lower case: an entry
// for "Winter" fits "winter", not "Winter".
bool FitsSkin(const ItemEntry& entry, std::string_view skin) {
    return entry->skin.empty() || text::ToLower(entry->skin) == skin;
}

ItemEntries Matching(const ItemEntries& entries, const ItemQuery& query) {
    return Where(entries, [&](const ItemEntry& entry) {
        // Valid categories left unset put no limit, but set and empty they let nothing through.
        // Bombs and sabotages are not held back here; a query that must avoid them names them as
        // invalid.
        return (!query.shape || entry->shape.shapeName == *query.shape) && !entry->IsWearable() &&
               !HasAnyOf(entry, query.invalidCategories) &&
               (!query.validCategories || HasAnyOf(entry, *query.validCategories)) && FitsSkin(entry, query.skin) &&
               !Contains(query.invalidItems, entry);
    });
}

std::string NamesOf(const Categories& categories) {
    std::vector<std::string> names;
    for (const auto category : categories) names.emplace_back(EnumName(category));
    return text::Join(names, ", ");
}

std::string Describe(const ItemQuery& query) {
    return fmt::format(
        "Wearable as False {} {} {}", query.shape ? fmt::format("Shape as {}", EnumName(*query.shape)) : "",
        query.invalidCategories.empty() ? "" : "Invalid Categories as " + NamesOf(query.invalidCategories),
        query.validCategories ? "Valid Categories as " + NamesOf(*query.validCategories) : "");
}

// Takes the entry by value, so the coroutine keeps it alive while the asset loads. A missing asset
// throws, so no PassengerItemData is built here without one.
Task<std::shared_ptr<PassengerItemData>> Load(ItemEntry entry) {
    auto asset = co_await foundation::RefCountAssetLoader::LoadAssetAsyncRefCounted<ObjectTemplate>(entry->AssetKey());
    if (!asset) throw AssetException(fmt::format("The template \"{}\" cannot be loaded", entry->AssetKey()));
    co_return std::make_shared<PassengerItemData>(std::move(entry), std::move(asset));
}

}  // namespace

void PassengerItemsRepository::LoadPointers() {
    pointers_ = LoadCatalogue();
    // The old deck points at entries of the previous catalogue, which would match none of the new
    // ones.
    deck_.clear();
    // Whether pockets can always be filled depends on this list too, so a bad one has to show now.
    LoadBingoWhiteList(pointers_);
}

ItemEntry PassengerItemsRepository::GetRandomPassengerItemPointer(const ItemQuery& query) const {
    const ItemEntries candidates = Matching(pointers_, query);
    if (candidates.empty()) {
        Log::Error("Couldn't find item for: {}", Describe(query));
        throw InvalidOperationException("No item of the catalogue qualifies");
    }
    return foundation::GetRandomItem(candidates);
}

// An unknown name gives null here, which GetPassengerItemByItemName turns into an exception.
ItemEntry PassengerItemsRepository::GetPointerForItemName(std::string_view itemName) const {
    const auto found = std::ranges::find(pointers_, itemName, &PassengerItemPointer::itemName);
    return found == pointers_.end() ? nullptr : *found;
}

std::vector<ShapeName> PassengerItemsRepository::GetItemShapes(const ItemQuery& query) const {
    std::vector<ShapeName> shapes;
    for (const auto& entry : Matching(pointers_, query)) {
        if (!Contains(shapes, entry->shape.shapeName)) shapes.push_back(entry->shape.shapeName);
    }
    return shapes;
}

ItemEntries PassengerItemsRepository::GetAllIllegalItemsExceptBomb(const ItemEntries& skipPointers,
                                                                   std::string_view skin) const {
    return Where(Without(pointers_, skipPointers), [&](const ItemEntry& entry) {
        // The skin test holds back no illegal item of a checked catalogue, because ReadEntry
        // refuses one tied to a skin.
        return entry->IsIllegal() && !entry->HasCategory(Bomb) && FitsSkin(entry, skin);
    });
}

// Wearables are included, unlike in Matching.
ItemEntries PassengerItemsRepository::GetAllItemsExceptBombAndSabotage(const ItemEntries& skipPointers,
                                                                       std::string_view skin) const {
    return Where(Without(pointers_, skipPointers), [&](const ItemEntry& entry) {
        return !entry->HasCategory(Bomb) && !entry->HasCategory(Sabotage) && FitsSkin(entry, skin);
    });
}

Task<std::shared_ptr<PassengerItemData>> PassengerItemsRepository::GetRandomPassengerItem(ItemQuery query) {
    co_return co_await Load(GetRandomPassengerItemPointer(query));
}

Task<ItemPtr> PassengerItemsRepository::GetPassengerItemById(int id) {
    const auto found = std::ranges::find(pointers_, id, &PassengerItemPointer::id);
    if (found == pointers_.end()) throw KeyNotFoundException(fmt::format("No item has the id {}", id));
    co_return co_await Load(*found);
}

Task<ItemPtr> PassengerItemsRepository::GetPassengerItemByItemName(std::string itemName) {
    const ItemEntry entry = GetPointerForItemName(itemName);
    if (!entry) throw KeyNotFoundException(fmt::format("No item is named \"{}\"", itemName));
    co_return co_await Load(entry);
}

Task<std::vector<ItemPtr>> PassengerItemsRepository::GetRandomPassengerIllegalItems(int amount, std::string skin,
                                                                                    ItemEntries exceptItems) {
    std::vector<Task<std::shared_ptr<PassengerItemData>>> loads;
    // A negative amount is raised to 0 before it becomes unsigned, where -1 would ask for a huge
    // number. The deal is done before the loads are awaited, so a failed load does not undo it.
    for (const auto& entry : DealIllegalItems(std::max(amount, 0), skin, exceptItems)) loads.push_back(Load(entry));
    const auto loaded = co_await rx::WhenAll(std::move(loads));
    co_return std::vector<ItemPtr>(loaded.begin(), loaded.end());
}

Task<ItemPtr> PassengerItemsRepository::GetRandomWearableItem(std::vector<WearableType> wearableTypes,
                                                              std::vector<WearableItemsGroup> groups,
                                                              Categories invalidCategories) {
    // No group at all gives null, whereas no wearable types means any type. An item without a
    // group suits whatever groups are asked for.
    if (groups.empty()) co_return nullptr;
    const ItemEntries candidates = Where(pointers_, [&](const ItemEntry& entry) {
        return entry->IsWearable() && (wearableTypes.empty() || Contains(wearableTypes, *entry->wearableType)) &&
               (entry->group.empty() || Contains(groups, entry->group)) && !HasAnyOf(entry, invalidCategories);
    });
    if (candidates.empty()) co_return nullptr;
    co_return co_await Load(foundation::GetRandomItem(candidates));
}

ItemEntries PassengerItemsRepository::DealIllegalItems(std::size_t amount, std::string_view skin,
                                                       const ItemEntries& exceptItems) {
    // Items are taken in the deck's present order, before the shuffle. Those in exceptItems are
    // passed over but stay available for later deals.
    ItemEntries chosen = Without(deck_, exceptItems);
    const bool runsShort = chosen.size() < amount;
    // With twelve illegal items, two left in the deck, five wanted and no exceptions, both are
    // taken, the deck becomes the other ten, three of those join after the shuffle and seven
    // remain.
    if (runsShort) deck_ = GetAllIllegalItemsExceptBomb(chosen, skin);
    foundation::Shuffle(deck_);
    if (runsShort) std::ranges::copy(Without(deck_, exceptItems), std::back_inserter(chosen));

    // Cuts a surplus but never pads: when too few items qualify, fewer than asked come back.
    chosen.resize(std::min(chosen.size(), amount));
    deck_ = Without(deck_, chosen);
    // The next deal shuffles the deck only after it has taken its items, so these come in catalogue order.
    if (!runsShort && Without(deck_, exceptItems).empty()) deck_ = GetAllIllegalItemsExceptBomb({}, skin);
    return chosen;
}

Observable<Unit> PassengerItemsRuntimeBehaviour::Initialize() {
    // The catalogue is read when the returned stream is subscribed to, not when Initialize is
    // called.
    return rx::Return().Do([] { PassengerItemsProvider::PassengerItemsRepository()->LoadPointers(); });
}

}  // namespace velmora::items
