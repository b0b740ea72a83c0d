#include "waves/builder/luggage_generation_service.h"

#include <array>
#include <bitset>

#include "engine/core/error.h"
#include "waves/chance.h"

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
    int FreeCells() const { return int(occupied_.size() - occupied_.count()); }

    /// Each turn in random order over every cell from the top left; fillers so gather towards the first cells.
    std::optional<Placement> PlaceShape(const Shape& shape) {
        for (const int turns : RandomizeList(AllTurns)) {
            for (const Cell cell : AllCells) {
                if (Take(shape.Placed(cell, turns))) return Placement{cell, turns};
            }
        }
        return std::nullopt;
    }

    /// At a random cell in a random turn, drawn again until the item fits; none when it fits nowhere.
    std::optional<Placement> PlaceInRandomPosition(const Shape& shape) {
        if (!FitsAnywhere(shape)) return std::nullopt;
        for (;;) {
            const Cell cell{WaveDraws::Range(0, Rows), WaveDraws::Range(0, Columns)};
            for (const int turns : RandomizeList(AllTurns)) {
                if (Take(shape.Placed(cell, turns))) return Placement{cell, turns};
            }
        }
    }

private:
    static inline const std::vector<int> AllTurns{0, 1, 2, 3};

    static constexpr auto AllCells = [] {
        std::array<Cell, Rows * Columns> cells;
        for (int i = 0; i < Rows * Columns; ++i) cells[i] = {i / Columns, i % Columns};
        return cells;
    }();

    bool FitsAnywhere(const Shape& shape) const {
        return std::ranges::any_of(AllCells, [&](Cell cell) {
            return std::ranges::any_of(AllTurns, [&](int turns) { return Fits(shape.Placed(cell, turns)); });
        });
    }

    bool Fits(const std::vector<Cell>& cells) const {
        return std::ranges::all_of(cells, [&](const Cell cell) {
            return cell.row >= 0 && cell.row < Rows && cell.col >= 0 && cell.col < Columns &&
                   !occupied_[cell.row * Columns + cell.col];
        });
    }

    /// Takes all of the cells, or none if one is outside the grid or occupied.
    bool Take(const std::vector<Cell>& cells) {
        if (!Fits(cells)) return false;
        for (const Cell cell : cells) occupied_.set(cell.row * Columns + cell.col);
        return true;
    }

    std::bitset<Rows * Columns> occupied_;
};

}  // namespace

Task<std::vector<LuggageItem>> LuggageGenerationService::Generate(ItemQuery fillers, ItemPtr requiredItem,
                                                                  bool hasSabotage) const {
    Grid grid;
    std::vector<LuggageItem> packed;
    // Taken before the sabotage is ruled out, as the fillers' shapes.
    const auto shapes = GetAvailableShapes(fillers);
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

    // Each distinct shape that still has room is as likely as any other; one that found no place waits until
    // another has been placed.
    std::vector<const Shape*> rejected;
    while (!grid.IsFull()) {
        std::vector<const Shape*> candidates;
        for (const Shape* shape : shapes) {
            if (shape->GetArea() <= grid.FreeCells() && std::ranges::count(rejected, shape) == 0)
                candidates.push_back(shape);
        }
        if (candidates.empty()) throw InvalidOperationException("No item fits the last cells of a suitcase");
        const Shape* shape = PickFrom(candidates);
        if (const auto place = grid.PlaceShape(*shape)) {
            rejected.clear();
            fillers.shape = shape->shapeName;
            packed.push_back(
                {co_await passengerItems_->GetRandomPassengerItem(fillers), place->cell, place->quarterTurns});
        } else {
            rejected.push_back(shape);
        }
    }
    co_return packed;
}

std::vector<const Shape*> LuggageGenerationService::GetAvailableShapes(const ItemQuery& fillers) const {
    const auto names = passengerItems_->GetAvailableShapes(fillers);
    // In the catalogue's order, one shape for each name, so that a draw does not hang on how the shapes are stored.
    std::vector<const Shape*> shapes;
    for (const ShapeName& name : names) {
        const auto found = std::ranges::find(*allShapes_, name, &Shape::shapeName);
        if (found == allShapes_->end()) throw InvalidOperationException("No shape asset for an item of the catalogue");
        shapes.push_back(&*found);
    }
    return shapes;
}

}  // namespace velmora::waves
