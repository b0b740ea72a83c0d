/*
 * Turns the JSON of shapes, items and the bingo list into checked values, so that content which
 * would leave a suitcase or a pocket unfillable is refused as it is read. The steps build on each
 * other: ReadCatalogue needs the shapes from ReadShapes, and ReadBingoWhiteList needs the finished
 * catalogue. Entries are first checked one by one, then CheckCoverage counts over the whole list.
 * The Load functions bind these readers to the shipped files and keep nothing between calls.
 */
#include "items/catalogue/item_content.h"

#include <fmt/format.h>

#include <set>

#include "commerce/api/skins.h"

namespace velmora::items {
namespace {

using enum PassengerItemCategory;
using Entry = PassengerItemPointer;

/// What a remote call has room for.
constexpr std::size_t MaxNameLength = 32;
/// One board's worth: the deck deals a whole board before any item comes back, and a board may share items with the
/// last one.
constexpr int MinIllegalItems = 12;
constexpr int MinLegalItems = 36;
/// One for each square of a card.
constexpr int MinBingoItems = 12;

// Counts up from 0 and stops at the first number that names no member, so the enum's values must
// run on from 0 without a gap: with 0, 1 and 3 the last would be missed, and the checks built on
// this list would pass over it.
template <class E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    while (const auto next = EnumFromValue<E>(std::ssize(members))) members.push_back(*next);
    return members;
}

Shape ReadShape(const ContentNode& node) {
    Shape shape{.shapeName = node.Get<ShapeName>("shapeName")};
    for (const auto& cellNode : node["cells"].Items()) {
        const auto numbers = cellNode.As<std::vector<int>>();
        // The size is checked before the two numbers are read by index.
        cellNode.Require(numbers.size() == 2, "expected a row and a column");
        const Cell cell{numbers[0], numbers[1]};
        cellNode.Require(
            cell.row >= 0 && cell.row < ShapeConstants::Rows && cell.col >= 0 && cell.col < ShapeConstants::Columns,
            "lies outside the suitcase");
        cellNode.Require(std::ranges::count(shape.cells, cell) == 0, "is listed twice");
        shape.cells.push_back(cell);
    }
    // Shape::Placed turns the cells about the first one, so that one has to be the origin. The
    // emptiness test keeps front() from being called on no cells.
    node.Require(!shape.cells.empty() && shape.cells.front() == Cell{}, "the first cell must be [0, 0]");
    return shape;
}

/// Whether every skin's ordinary pockets and suitcases may be filled with it.
bool IsFiller(const Entry& entry) {
    return !entry.IsWearable() && entry.skin.empty() && !entry.IsIllegal() && !entry.HasCategory(Sabotage) &&
           !entry.HasCategory(CaringObject);
}

// Expects the shapes to hold each ShapeName, as ReadShapes ensures, because the search result is
// dereferenced without a test.
Entry ReadEntry(const ContentNode& node, const std::vector<Shape>& shapes,
                const std::vector<WearableItemsGroup>& groups) {
    // Wearables may leave the shape out and then count as Point1X1; for other items a rule below
    // insists that it is written.
    const auto shapeName = node.Get("shapeName", ShapeName::Point1X1);
    Entry entry{
        .id = node.Get<int>("id"),
        .itemName = node.Get<std::string>("itemName"),
        .shape = *std::ranges::find(shapes, shapeName, &Shape::shapeName),
        .itemCategories = node.Get("itemCategories", Categories{}),
        .group = node.Get("group", std::string()),
        .skin = node.Get("skin", std::string()),
    };
    if (const auto type = node.Find("wearableType")) entry.wearableType = type->As<WearableType>();

    // Puts the item's name in front of the rule it breaks, so the entry is built before it is
    // checked.
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) node.Fail(fmt::format("\"{}\" {}", entry.itemName, rule));
    };
    require(!entry.itemName.empty() && entry.itemName.size() <= MaxNameLength,
            fmt::format("needs a name of 1 to {} characters", MaxNameLength));
    require(entry.IsWearable() || node.Find("shapeName"), "needs a shape");
    require(entry.group.empty() || std::ranges::count(groups, entry.group) > 0, "names an unknown wearable group");
    require(entry.skin.empty() || commerce::SkinsProvider::Find(entry.skin), "names an unknown skin");
    require(!entry.IsIllegal() || (entry.skin.empty() && !entry.IsWearable()),
            "is illegal, so it can be neither worn nor tied to a skin");
    require(!entry.HasCategory(Bomb) || entry.IsIllegal(), "is a bomb, so it must be illegal too");
    require(!entry.HasCategory(Sabotage) || (entry.shape.GetArea() == 1 && !entry.IsIllegal()),
            "is a sabotage, so it must be legal and take one cell");
    return entry;
}

void CheckCoverage(const ContentNode& list, const ItemEntries& catalogue) {
    // Each requirement is counted on its own, so one item may serve several of them.
    const auto need = [&](int least, std::string_view what, auto matches) {
        const auto count = std::ranges::count_if(catalogue, [&](const ItemEntry& entry) { return matches(*entry); });
        if (count < least) list.Fail(fmt::format("needs at least {} {}, and has {}", least, what, count));
    };

    // Bombs are not counted, because the illegal deck never deals them.
    need(MinIllegalItems, "illegal items", [](const Entry& e) { return e.IsIllegal() && !e.HasCategory(Bomb); });
    need(MinLegalItems, "legal items", [](const Entry& e) { return !e.IsIllegal() && !e.IsWearable(); });
    need(1, "bomb", [](const Entry& e) { return e.HasCategory(Bomb); });
    // A sabotage tied to a skin would be missing for the other skins.
    need(1, "sabotage", [](const Entry& e) { return e.HasCategory(Sabotage) && !e.IsWearable() && e.skin.empty(); });

    // The last cells of a suitcase take these. One training suitcase holds only food, and a terrorist has none.
    for (const bool food : {true, false}) {
        // Food and other items are counted apart: ten one-cell foods still fail the second round.
        need(1, food ? "legal one-cell food" : "legal one-cell item that is no food",
             [&](const Entry& e) { return IsFiller(e) && e.shape.GetArea() == 1 && e.HasCategory(Food) == food; });
    }
    for (const auto container : {HiddenContainer, FTUEHiddenContainer}) {
        need(1, fmt::format("legal {} that is no food", EnumName(container)),
             [&](const Entry& e) { return IsFiller(e) && e.HasCategory(container) && !e.HasCategory(Food); });
    }
    for (const auto shape : MembersOf<ShapeName>()) {
        // An illegal or skin-bound item is enough here.
        need(1, fmt::format("item of the shape {}", EnumName(shape)),
             [&](const Entry& e) { return !e.IsWearable() && e.shape.shapeName == shape; });
    }
    for (const auto type : MembersOf<WearableType>()) {
        need(1, fmt::format("wearable of the type {}", EnumName(type)),
             [&](const Entry& e) { return e.wearableType == type; });
    }
}

}  // namespace

std::vector<Shape> ReadShapes(const ContentNode& file) {
    const ContentNode list = file["shapes"];
    std::vector<Shape> shapes;
    for (const auto& node : list.Items()) shapes.push_back(ReadShape(node));
    for (const auto name : MembersOf<ShapeName>()) {
        list.Require(std::ranges::count(shapes, name, &Shape::shapeName) == 1,
                     fmt::format("needs exactly one shape named {}", EnumName(name)));
    }
    return shapes;
}

ItemEntries ReadCatalogue(const ContentNode& file, const std::vector<Shape>& shapes) {
    const auto groups = file.Get<std::vector<WearableItemsGroup>>("wearableGroups");
    ItemEntries catalogue;
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& node : file["items"].Items()) {
        // Entries are shared and constant. The repository hands out these same objects and
        // compares them by pointer, so entries from two separate reads of the file never count as
        // equal.
        auto entry = std::make_shared<const Entry>(ReadEntry(node, shapes, groups));
        node.Require(ids.insert(entry->id).second && names.insert(entry->itemName).second,
                     fmt::format("\"{}\" repeats the id or the name of an earlier item", entry->itemName));
        catalogue.push_back(std::move(entry));
    }
    CheckCoverage(file["items"], catalogue);
    return catalogue;
}

std::vector<std::string> ReadBingoWhiteList(const ContentNode& file, const ItemEntries& catalogue) {
    const ContentNode list = file["allowedItemNames"];
    std::vector<std::string> names;
    for (const auto& node : list.Items()) {
        const auto name = node.As<std::string>();
        const auto entry = std::ranges::find(catalogue, name, &Entry::itemName);
        // The test against end() has to come first, as the others dereference the entry. An
        // illegal item passes although it is no filler, a bomb does not, and neither does a legal
        // item that is worn, skin-bound, a sabotage or a caring object.
        node.Require(
            entry != catalogue.end() && !(*entry)->HasCategory(Bomb) && (IsFiller(**entry) || (*entry)->IsIllegal()),
            fmt::format("\"{}\" is no item that could be planted in a pocket", name));
        node.Require(std::ranges::count(names, name) == 0, fmt::format("\"{}\" is listed twice", name));
        names.push_back(name);
    }
    list.Require(std::ssize(names) >= MinBingoItems, fmt::format("needs at least {} items", MinBingoItems));

    // The items of the card are kept out of the pockets they are not planted in, and something has to be left.
    const auto isSpare = [&](const ItemEntry& entry) {
        return IsFiller(*entry) && !entry->HasCategory(Food) && std::ranges::count(names, entry->itemName) == 0;
    };
    // A list that names every filler but the food is refused, however much food is left over.
    list.Require(std::ranges::any_of(catalogue, isSpare), "must leave out a legal item that is no food");
    return names;
}

std::vector<Shape> LoadShapes() { return ReadShapes(Content::ReadJson("items/Shapes.json")); }

ItemEntries LoadCatalogue() { return ReadCatalogue(Content::ReadJson("items/PassengerItems.json"), LoadShapes()); }

std::vector<std::string> LoadBingoWhiteList(const ItemEntries& catalogue) {
    return ReadBingoWhiteList(Content::ReadJson("items/BingoWhiteList.json"), catalogue);
}

}  // namespace velmora::items
