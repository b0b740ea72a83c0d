#include "waves/builder/luggage_generation_service.h"

#include <array>
#include <bitset>

#include "engine/core/error.h"
#include "foundation/collections/lists.h"

namespace velmora::waves {
namespace {

using namespace items;
using ShapeConstants::Columns;
using ShapeConstants::Rows;

struct Placement {
    Cell cell;
    int quarterTurns = 0;
};

/// The cells of one suitcase while it is being packed.
class Grid {
public:
    bool IsFull() const { return occupied_.all(); }

    /// In the first free place from the top left, trying the turns in random order.
    std::optional<Placement> PlaceShape(const Shape& shape) {
        for (const auto& [turns, cells] : ShuffledTurns(shape)) {
            for (const Cell cell : AllCells) {
                if (Take(cells, cell)) return Placement{cell, turns};
            }
        }
        return std::nullopt;
    }

    /// At any of the cells that can take the shape, each as likely as the others.
    std::optional<Placement> PlaceInRandomPosition(const Shape& shape) {
        std::vector<Cell> spots(AllCells.begin(), AllCells.end());
        foundation::Shuffle(spots);
        const auto turned = ShuffledTurns(shape);
        for (const Cell cell : spots) {
            for (const auto& [turns, cells] : turned) {
                if (Take(cells, cell)) return Placement{cell, turns};
            }
        }
        return std::nullopt;
    }

private:
    struct TurnedShape {
        int quarterTurns = 0;
        std::vector<Cell> cells;
    };

    static constexpr auto AllCells = [] {
        std::array<Cell, Rows * Columns> cells;
        for (int i = 0; i < Rows * Columns; ++i) cells[i] = {i / Columns, i % Columns};
        return cells;
    }();

    static std::vector<TurnedShape> ShuffledTurns(const Shape& shape) {
        std::vector<TurnedShape> turned(4);
        for (int turns = 0; turns < 4; ++turns) turned[turns] = {turns, shape.Placed({}, turns)};
        foundation::Shuffle(turned);
        return turned;
    }

    /// Takes all of the cells, or none if one is outside the grid or occupied.
    bool Take(const std::vector<Cell>& cells, Cell offset) {
        auto taken = occupied_;
        for (const Cell cell : cells) {
            const auto [row, col] = cell + offset;
            if (row < 0 || row >= Rows || col < 0 || col >= Columns || taken[row * Columns + col]) return false;
            taken.set(row * Columns + col);
        }
        occupied_ = taken;
        return true;
    }

    std::bitset<Rows * Columns> occupied_;
};

}  // namespace

Task<std::vector<LuggageItem>> LuggageGenerationService::Generate(ItemQuery fillers, ItemPtr requiredItem,
                                                                  bool hasSabotage) const {
    Grid grid;
    std::vector<LuggageItem> packed;
    const auto packAnywhere = [&](const ItemPtr& item) {
        const auto place = grid.PlaceInRandomPosition(item->GetShape());
        if (place) packed.push_back({item, place->cell, place->quarterTurns});
        return place.has_value();
    };

    if (requiredItem && !packAnywhere(requiredItem)) {
        throw InvalidOperationException("No suitcase has room for " + requiredItem->GetItemName());
    }
    if (hasSabotage) {
        packAnywhere(co_await passengerItems_->GetSabotage());
    } else {
        fillers.invalidCategories.push_back(PassengerItemCategory::Sabotage);
    }

    // The grid only fills up, so a shape that found no place once will never find one.
    auto candidates = GetAvailableShapes(fillers);
    while (!grid.IsFull()) {
        if (candidates.empty()) throw InvalidOperationException("No item fits the last cells of a suitcase");
        const Shape* shape = foundation::GetRandomItem(candidates);
        if (const auto place = grid.PlaceShape(*shape)) {
            fillers.shape = shape->shapeName;
            packed.push_back(
                {co_await passengerItems_->GetRandomPassengerItem(fillers), place->cell, place->quarterTurns});
        } else {
            std::erase(candidates, shape);
        }
    }
    co_return packed;
}

std::vector<const Shape*> LuggageGenerationService::GetAvailableShapes(const ItemQuery& fillers) const {
    const auto names = passengerItems_->GetAvailableShapes(fillers);
    std::vector<const Shape*> shapes;
    for (const Shape& shape : *allShapes_) {
        if (std::ranges::count(names, shape.shapeName) > 0) shapes.push_back(&shape);
    }
    return shapes;
}

}  // namespace velmora::waves
