/*
 * Checks what the item service, the bingo board and the luggage packing make of a catalogue that
 * differs from the shipped one. WiderCatalogue wraps the shipped repository, puts its own entries
 * and shapes into a few answers and hands the other calls on. The fixture builds a
 * PassengerItemsService directly on it. A test first adds entries or sets the shapes, and then
 * asks the service or something built on it.
 */
#include "engine/core/random.h"
#include "waves/builder/bingo_targets.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using items::ItemEntries;
using items::ItemEntry;
using items::ShapeName;

/// The shipped catalogue, with a few more entries that share the names of shipped ones, and with the shapes of the
/// fillers given by the test.
struct WiderCatalogue final : items::IPassengerItemsRepository {
    void LoadPointers() override {}
    ItemEntry GetRandomPassengerItemPointer(const items::ItemQuery& query) const override {
        return shipped->GetRandomPassengerItemPointer(query);
    }
    ItemEntry GetPointerForItemName(std::string_view itemName) const override {
        // Added entries come before shipped ones and in the order they were added, so after the
        // two calls of Add in the first test "snake" gives entry 9001.
        for (const auto& entry : extra) {
            if (entry->itemName == itemName) return entry;
        }
        return shipped->GetPointerForItemName(itemName);
    }
    std::vector<ShapeName> GetItemShapes(const items::ItemQuery& query) const override {
        // An empty list means that the test has not chosen, and the shipped shapes apply. A list
        // that is set answers every query alike.
        return shapes.empty() ? shipped->GetItemShapes(query) : shapes;
    }
    ItemEntries GetAllIllegalItemsExceptBomb(const ItemEntries& skipPointers, std::string_view skin) const override {
        ItemEntries all = shipped->GetAllIllegalItemsExceptBomb(skipPointers, skin);
        for (const auto& entry : extra) {
            // An added entry with a skin joins only if the caller names a skin. Without one, 9002
            // is listed and 9001 is not, and 9002 stands behind the shipped entries.
            if (entry->IsIllegal() && (entry->skin.empty() || !skin.empty())) all.push_back(entry);
        }
        return all;
    }
    ItemEntries GetAllItemsExceptBombAndSabotage(const ItemEntries& skipPointers,
                                                 std::string_view skin) const override {
        // Added entries do not show here or in the calls below. They are seen only through the
        // lookup by name and the list of illegal items.
        return shipped->GetAllItemsExceptBombAndSabotage(skipPointers, skin);
    }
    Task<std::shared_ptr<items::PassengerItemData>> GetRandomPassengerItem(items::ItemQuery query) override {
        return shipped->GetRandomPassengerItem(std::move(query));
    }
    Task<items::ItemPtr> GetPassengerItemById(int id) override { return shipped->GetPassengerItemById(id); }
    Task<items::ItemPtr> GetPassengerItemByItemName(std::string itemName) override {
        return shipped->GetPassengerItemByItemName(std::move(itemName));
    }
    Task<std::vector<items::ItemPtr>> GetRandomPassengerIllegalItems(int amount, std::string skin,
                                                                     ItemEntries exceptItems) override {
        return shipped->GetRandomPassengerIllegalItems(amount, std::move(skin), std::move(exceptItems));
    }
    Task<items::ItemPtr> GetRandomWearableItem(std::vector<items::WearableType> wearableTypes,
                                               std::vector<items::WearableItemsGroup> groups,
                                               items::Categories invalidCategories) override {
        return shipped->GetRandomWearableItem(std::move(wearableTypes), std::move(groups),
                                              std::move(invalidCategories));
    }

    /// A copy of a shipped entry under another id.
    ItemEntry Add(std::string_view name, int id, std::string skin = {}) {
        // Copied from the shipped catalogue and not through this class's own lookup, so a second
        // copy of a name does not start from the first. The name must exist there, as the result
        // is dereferenced.
        auto entry = std::make_shared<items::PassengerItemPointer>(*shipped->GetPointerForItemName(name));
        entry->id = id;
        // The skin is replaced even when none is given, so a copy is unskinned unless the caller
        // says otherwise.
        entry->skin = std::move(skin);
        extra.push_back(entry);
        return entry;
    }

    std::shared_ptr<items::IPassengerItemsRepository> shipped =
        items::PassengerItemsProvider::PassengerItemsRepository();
    ItemEntries extra;
    std::vector<ShapeName> shapes;
};

class CatalogueLookups : public WavesTest {
protected:
    // Must stay ahead of passengerItems, whose initialiser takes this pointer.
    std::shared_ptr<WiderCatalogue> catalogue = std::make_shared<WiderCatalogue>();
    std::shared_ptr<PassengerItemsService> passengerItems = std::make_shared<PassengerItemsService>(
        catalogue, commerce::SkinsProvider::GetSkinsRepository(), WavesProvider::GameModeRepository(),
        app_services::FeatureTogglesProvider::GetFeatureTogglesService());
};

TEST_F(CatalogueLookups, TheBingoBoardTakesEveryUnskinnedIllegalEntryOfATargetsNameAndTheCriminalOneOfThem) {
    // Asked of the shipped catalogue, whose answer the entries added below cannot change. The
    // matchers compare pointers, so a copy with the same name does not pass for this entry.
    const ItemEntry snake = catalogue->shipped->GetPointerForItemName("snake");
    const ItemEntry chainsaw = catalogue->shipped->GetPointerForItemName("chainsaw");
    // Found first by name, but of a skin: it must neither stand on the board nor be carried.
    catalogue->Add("snake", 9001, "Zombie");
    const ItemEntry secondSnake = catalogue->Add("snake", 9002);

    // The names are answered in the order asked, with both snakes ahead of the chainsaw, and
    // "gramophone" adds nothing.
    EXPECT_THAT(passengerItems->GetIllegalItemsFor({"snake", "gramophone", "chainsaw"}),
                testing::ElementsAre(snake, secondSnake, chainsaw));

    round::BingoTarget snakes{round::BingoSquareType::PassengerItem, "snake"};
    round::BingoTarget donut{round::BingoSquareType::PassengerItem, "donut"};
    // "snake" stands on two squares, yet its two entries are listed once each, and "donut" adds no
    // illegal item.
    const BingoTargets bingo({snakes, donut, snakes}, *passengerItems, nullptr);
    EXPECT_THAT(bingo.GetIllegalItems(), testing::ElementsAre(snake, secondSnake));

    const auto planted = bingo.Distribute(4);
    EXPECT_EQ(planted[0].item, snake);
    // One square, one passenger: the second entry of the name is shown but carried by nobody.
    EXPECT_EQ(std::ranges::count(planted, snake, &PlantedTarget::item), 1);
    EXPECT_EQ(std::ranges::count(planted, secondSnake, &PlantedTarget::item), 0);
    // One of the two carried items is the snake. The other is neither snake entry, so the repeated
    // snake square brings no second snake.
    EXPECT_EQ(std::ranges::count_if(planted, [](const auto& target) { return target.item != nullptr; }), 2);
}

TEST_F(CatalogueLookups, APackingDependsOnTheCataloguesShapesAndNotOnHowTheShapeAssetsAreStored) {
    // The three shapes are fixed here, in this order, so that both packings choose from the same
    // list.
    catalogue->shapes = {ShapeName::Line2X1, ShapeName::Box2X2, ShapeName::Point1X1};
    const auto pack = [&](std::vector<items::Shape> stored, int seed) {
        // Seeded anew for each packing, so that two calls with one seed draw the same numbers and
        // can differ only through the stored assets.
        Random::Seed(seed);
        const LuggageGenerationService luggage(std::make_shared<const std::vector<items::Shape>>(std::move(stored)),
                                               passengerItems);
        // The order of the items counts too, as the lists are compared element by element.
        // Rotations are compared exactly, since equal steps give equal floats.
        std::vector<std::tuple<int, items::Cell, float>> packed;
        for (const auto& item : Await(luggage.Generate({}, nullptr, false).ToObservable()))
            packed.emplace_back(item.itemData->GetId(), item.cell, item.rotation);
        return packed;
    };

    const auto shipped = *items::PassengerItemsProvider::GetItemShapes();
    auto reordered = shipped;
    // Reversed, the assets stand at other indexes, so a packing that picked them by position would
    // come out differently. The shipped Point1X1 still comes before the second one added below.
    std::ranges::reverse(reordered);
    // A second asset under a name already taken is never used.
    reordered.push_back({ShapeName::Point1X1, {{0, 0}, {0, 1}, {0, 2}}});
    // Twenty seeds, so that a match by chance on one of them does not pass the test.
    for (int seed = 0; seed < 20; ++seed) EXPECT_EQ(pack(reordered, seed), pack(shipped, seed)) << seed;

    // A shape of the catalogue without its asset fails the packing.
    auto missing = shipped;
    // Box2X2 is still among the catalogue's shapes set above, so the generator can be asked for a
    // shape that has no asset.
    std::erase_if(missing, [](const items::Shape& shape) { return shape.shapeName == ShapeName::Box2X2; });
    const LuggageGenerationService luggage(std::make_shared<const std::vector<items::Shape>>(missing), passengerItems);
    CompositeDisposable waiting;
    std::optional<Error> failure;
    // Subscribed by hand and not through Await, because the error is the result wanted here and
    // has to be kept for the checks below.
    luggage.Generate({}, nullptr, false)
        .ToObservable()
        .Subscribe(waiting, [](const auto&) {}, [&](const Error& error) { failure = error; });
    // The packing may need frames to fail, so the world is stepped until the error arrives.
    EXPECT_TRUE(AdvanceUntil([&] { return failure.has_value(); }));
    // EXPECT_TRUE does not end the test when the wait above runs out, so `failure` is tested
    // before it is dereferenced.
    EXPECT_TRUE(failure && failure->Is<InvalidOperationException>());
}

}  // namespace
}  // namespace velmora::waves
