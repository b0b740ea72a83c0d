/*
 * Exercises the passenger item catalogue: random picks by query, the deck that deals illegal
 * items, wearable lookup, packed poses and the checks ReadCatalogue makes on content. The fixture
 * registers item templates and starts the runtime behaviour before a test body runs. Loads come
 * back as tasks, so helpers advance the game until a result is recorded. Tests that need other
 * content edit the shipped JSON in memory, and the expected names and counts rest on the shipped
 * file.
 */
#include "engine/assets/assets.h"
#include "items/catalogue/item_content.h"
#include "items/catalogue/passenger_items_repository.h"
#include "support/game_test.h"

namespace velmora::items {
namespace {

using Category = PassengerItemCategory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogue : public GameTest {
protected:
    Catalogue() {
        Assets::RegisterFolder<ObjectTemplate>(
            "items/", [](const std::string& key) { return std::make_shared<ObjectTemplate>(key, [](Object&) {}); });
        Object::Create("Start-up").Add<PassengerItemsRuntimeBehaviour>().Initialize().Subscribe(subscriptions);
    }

    template <class T>
    T Await(Task<T> task) {
        const auto& results = Record(std::move(task).ToObservable());
        EXPECT_TRUE(AdvanceUntil([&] { return !results.empty(); }));
        // A timed-out wait is recorded as a failure but does not leave the helper; at(0) then
        // throws instead of reading past the end.
        return results.at(0);
    }
    std::set<int> Deal(int amount, ItemEntries except = {}) { return DealFrom(*repository, amount, except); }
    std::set<int> DealFrom(IPassengerItemsRepository& deck, int amount, ItemEntries except = {}) {
        std::set<int> ids;
        for (const auto& item : Await(deck.GetRandomPassengerIllegalItems(amount, "", except)))
            ids.insert(item->GetId());
        return ids;
    }
    std::set<std::string> Picks(const ItemQuery& query) const {
        std::set<std::string> names;
        // With three candidates at even odds, 200 draws miss one of them with a chance of about 3
        // × (2/3)^200, which is negligible.
        for (int i = 0; i < 200; ++i) names.insert(repository->GetRandomPassengerItemPointer(query)->itemName);
        return names;
    }

    std::shared_ptr<IPassengerItemsRepository> repository = PassengerItemsProvider::PassengerItemsRepository();
};

TEST_F(Catalogue, PicksHonourShapeCategoriesSkinAndExclusions) {
    ItemQuery query{.shape = ShapeName::Point1X1,
                    .validCategories = Categories{Category::Food},
                    .invalidItems = {repository->GetPointerForItemName("apple")}};
    EXPECT_THAT(Picks(query), ElementsAre("burger", "donut"));
    query.skin = "zombie";
    // Setting a skin widens the pool: brain joins, and the two items found without a skin stay.
    EXPECT_THAT(Picks(query), ElementsAre("brain", "burger", "donut"));

    // Food is now both wanted and barred, and barring wins, which leaves no candidate. The first
    // throw ends the loop in Picks, so a single error is logged.
    query.invalidCategories = {Category::Toy, Category::Food};
    EXPECT_THROW(Picks(query), InvalidOperationException);
    EXPECT_THAT(Logged(LogType::Error), ElementsAre("Couldn't find item for: Wearable as False Shape as Point1X1 "
                                                    "Invalid Categories as Toy, Food Valid Categories as Food"));
}

TEST_F(Catalogue, TheDeckDealsEveryIllegalItemBeforeAnyComesBack) {
    const auto all = repository->GetAllIllegalItemsExceptBomb();
    std::set<int> dealt = Deal(10);
    dealt.merge(Deal(10));
    EXPECT_EQ(dealt.size(), 20u);

    // With n items and 20 dealt, n - 20 remain, so this deal takes them all and 6 more from the
    // refilled deck. Its size shows that the refill brings no repeat into the same deal.
    std::set<int> acrossTheRefill = Deal(int(all.size()) - 14);
    EXPECT_EQ(acrossTheRefill.size(), all.size() - 14);
    dealt.merge(acrossTheRefill);
    EXPECT_EQ(dealt.size(), all.size());

    // Asking for more than there is gives what there is, less the excluded item, and does not
    // fail.
    const auto tooMany = Deal(100, {all[0]});
    EXPECT_EQ(tooMany.size(), all.size() - 1);
    EXPECT_FALSE(tooMany.contains(all[0]->id));
    EXPECT_TRUE(Deal(0).empty());
}

TEST_F(Catalogue, ADeckDealtToItsLastItemRefillsInCatalogueOrder) {
    const auto all = repository->GetAllIllegalItemsExceptBomb();
    Deal(int(all.size()) - 5);
    Deal(5);
    // The two deals above empty the deck exactly, so this one starts on a fresh deck whose first
    // three are still in catalogue order.
    EXPECT_EQ(Deal(3), (std::set{all[0]->id, all[1]->id, all[2]->id}));
    // Short of items, the deck refills and shuffles before it deals again.
    EXPECT_EQ(Deal(int(all.size()) - 3).size(), all.size() - 3);
}

TEST_F(Catalogue, OneBoardsWorthOfIllegalItemsIsEnough) {
    // The shipped catalogue, with all but `kept` of its illegal items made harmless.
    const auto withIllegalItems = [](int kept) {
        Json file = Content::ReadJson("items/PassengerItems.json").Raw();
        Json items = file.At("items");
        for (Json& item : items.AsArray()) {
            Json::Array categories = item.Find("itemCategories") ? item.At("itemCategories").AsArray() : Json::Array();
            // A bomb is skipped before the erase runs and keeps its categories. For the rest,
            // erase returns how many entries it removed, so 0 marks an item that was not illegal.
            if (std::ranges::count(categories, Json("Bomb")) || !std::erase(categories, Json("Illegal"))) continue;
            // The first `kept` illegal items in file order get the category back; with kept = 11
            // the twelfth and later stay harmless.
            if (kept-- > 0) categories.push_back("Illegal");
            item.Set("itemCategories", categories);
        }
        file.Set("items", items);
        return ReadCatalogue({file, "items"}, LoadShapes());
    };
    EXPECT_THAT([&] { withIllegalItems(11); },
                ThrowsMessage<ContentException>(HasSubstr("needs at least 12 illegal items, and has 11")));

    // Boards of 12 from 20: the second takes the 8 left and 4 of the first board's, which leaves the other 8.
    PassengerItemsRepository twenty(withIllegalItems(20));
    const auto first = DealFrom(twenty, 12);
    const auto second = DealFrom(twenty, 12);
    const auto third = DealFrom(twenty, 8);
    EXPECT_EQ(first.size(), 12u);
    ASSERT_EQ(second.size(), 12u);
    std::set<int> again, left;
    std::ranges::set_intersection(first, second, std::inserter(again, again.end()));
    std::ranges::set_difference(first, second, std::inserter(left, left.end()));
    EXPECT_EQ(again.size(), 4u);
    EXPECT_EQ(third, left);
}

TEST_F(Catalogue, EveryIllegalItemKeepsComingBackInALongRun) {
    const auto all = repository->GetAllIllegalItemsExceptBomb();
    std::map<int, int> shown;
    std::set<std::set<int>> boards;
    for (int flight = 0; flight < 10; ++flight) {
        const auto board = Deal(12);
        for (const int id : board) ++shown[id];
        boards.insert(board);
    }
    EXPECT_EQ(shown.size(), all.size());
    // Ten boards of 12 make 120 deals; the integer division rounds down, so 50 items, say, would
    // each need at least 2 showings.
    for (const auto& [id, times] : shown) EXPECT_GE(times, 10 * 12 / int(all.size())) << id;
    EXPECT_GT(boards.size(), 1u);
}

TEST_F(Catalogue, WearablesNeedAGroupAndAreFoundByName) {
    EXPECT_FALSE(Await(repository->GetRandomWearableItem({}, {}, {})));
    EXPECT_FALSE(Await(repository->GetRandomWearableItem({WearableType::Helmet}, {"Everyday"}, {})));
    const ItemPtr helmet = Await(repository->GetRandomWearableItem({WearableType::Helmet}, {"Costume"}, {}));
    EXPECT_EQ(*Await(repository->GetPassengerItemByItemName(helmet->GetItemName())), *helmet);

    // Started directly, as a lookup that fails would never give Await its result. No step follows,
    // so the exception has to surface at once.
    repository->GetPassengerItemById(-1).Start(subscriptions);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("-1")));
}

TEST_F(Catalogue, APackedItemLiesOverTheCellsItCovers) {
    const ItemPtr axe = Await(repository->GetPassengerItemByItemName("axe"));
    for (int turns = 0; turns < 4; ++turns) {
        const LuggageItem packed{axe, {1, 2}, turns};
        const Pose pose = packed.GetLocalPose();
        // Cell i of the turned shape must match covered cell i, so the order of the two lists
        // counts as well as the positions.
        for (int i = 0; i < axe->GetShape().GetArea(); ++i) {
            const Vec3 lies = pose.position + pose.rotation * axe->GetShape().cells[i].Position();
            EXPECT_LT(glm::distance(lies, packed.GetCoveredCells()[i].Position()), 1e-5f);
        }
    }
}

TEST_F(Catalogue, ContentThatWouldBreakAWaveIsRefusedByName) {
    struct Case {
        const char* item;
        const char* field;
        Json value;
        const char* complaint;
    };
    // The first five complaints quote the edited item. The last two match a need the edit leaves
    // unmet instead, such as a wearable of the type Hair once the wig becomes a Hat.
    const Case cases[] = {
        {"donut", "id", 1, "\"donut\" repeats"},
        {"sword", "skin", "Zombie", "\"sword\" is illegal"},
        {"mug", "skin", "Moon", "\"mug\" names an unknown skin"},
        {"bomb", "itemCategories", Json::Array{"Bomb"}, "\"bomb\" is a bomb"},
        {"sabotage_gun", "shapeName", "Line2X1", "\"sabotage_gun\" is a sabotage"},
        {"teddy_bear", "itemCategories", Json::Array{"Toy"}, "FTUEHiddenContainer"},
        {"wig", "wearableType", "Hat", "wearable of the type Hair"},
    };
    for (const Case& c : cases) {
        Json file = Content::ReadJson("items/PassengerItems.json").Raw();
        Json items = file.At("items");
        for (Json& item : items.AsArray()) {
            if (item.At("itemName") == c.item) item.Set(c.field, c.value);
        }
        file.Set("items", items);
        EXPECT_THAT([&] { ReadCatalogue({file, "items"}, LoadShapes()); },
                    ThrowsMessage<ContentException>(HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace velmora::items
