#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace velmora::items {

enum class PassengerItemCategory {
    None = 0,
    Food = 2,
    Item = 3,
    Toy = 4,
    Tool = 5,
    Sport = 6,
    DogFood = 7,
    Illegal = 8,
    Bomb = 9,
    HiddenContainer = 10,
    FTUEHiddenContainer = 11,
    Sabotage = 12,
    /// Belongs to a special passenger, and is never drawn at random.
    CaringObject = 13,
};
using Categories = std::vector<PassengerItemCategory>;

/// Where an item sits on or around its passenger.
enum class PassengerItemType { Wearable, OnBody, OnLuggage, HiddenInsideItem, Carry };

enum class WearableType { Glasses, Beard, Hat, Hair, Mask, Face, Helmet, Chin, DarkGlasses, HeadPhones };

enum class ShapeName { Point1X1, Line2X1, Line3X1, Line4x1, L2X2, L3X2, L3X3, Box2X2, Box3X2, T4X1 };

namespace ShapeConstants {
constexpr int Rows = 3;
constexpr int Columns = 4;
/// The room an item has in one cell.
constexpr Vec3 UnitSize{1.f / 7};
/// Metres between neighbouring cells.
constexpr float Offset = 0.16f;
}  // namespace ShapeConstants

namespace BombConstants {
constexpr std::chrono::seconds BombTime{90};
constexpr std::chrono::seconds FTUEBombTime{300};
}  // namespace BombConstants

/// A cell of the suitcase grid, or an offset on it.
struct Cell {
    int row = 0;
    int col = 0;

    /// Seen from cell (0, 0): rows run backward, columns to the right.
    Vec3 Position() const { return Vec3(col, 0, -row) * ShapeConstants::Offset; }

    friend Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
    friend auto operator<=>(Cell, Cell) = default;
};

/// The footprint of an item in a suitcase.
struct Shape {
    ShapeName shapeName = ShapeName::Point1X1;
    /// The first is the pivot.
    std::vector<Cell> cells;

    int GetArea() const { return static_cast<int>(cells.size()); }
    /// The cells covered once the shape is turned about its pivot, from right towards backward, and then moved.
    std::vector<Cell> Placed(Cell offset, int quarterTurns) const;
    /// The room its cells give an item that lies on y = 0.
    Bounds GetBounds() const;
};

/// The name of a set of wearables that character themes allow together.
using WearableItemsGroup = std::string;

/// An entry of the item catalogue: the one place where an item's shape and categories are stated.
struct PassengerItemPointer {
    int id = 0;
    std::string itemName;
    Shape shape;
    Categories itemCategories;
    /// Present for what is worn on the head.
    std::optional<WearableType> wearableType;
    /// Empty for a wearable that suits every theme.
    WearableItemsGroup group;
    /// The name of the one skin it appears with, or empty for all.
    std::string skin;

    bool IsWearable() const { return wearableType.has_value(); }
    bool HasCategory(PassengerItemCategory category) const { return std::ranges::count(itemCategories, category) > 0; }
    bool IsIllegal() const { return HasCategory(PassengerItemCategory::Illegal); }
    /// The key of both its object template and its model.
    std::string AssetKey() const { return "items/" + itemName; }
    std::string PictureKey() const { return "pictures/" + AssetKey(); }
};

/// Entries are told apart by identity.
using ItemEntry = std::shared_ptr<const PassengerItemPointer>;
using ItemEntries = std::vector<ItemEntry>;

}  // namespace velmora::items
