/*
 * Works out where a shape's cells land once turned and moved, and the box around them unturned.
 */
#include "items/api/item_types.h"

namespace velmora::items {

std::vector<Cell> Shape::Placed(Cell offset, int quarterTurns) const {
    std::vector<Cell> placed;
    placed.reserve(cells.size());
    for (const Cell cell : cells) {
        const Cell pivot = cells.front();
        Cell arm{cell.row - pivot.row, cell.col - pivot.col};
        // One turn takes an arm of row 0, column 1 to row 1, column 0; five turns equal one.
        for (int turn = 0; turn < quarterTurns % 4; ++turn) arm = {arm.col, -arm.row};
        placed.push_back(pivot + arm + offset);
    }
    return placed;
}

Bounds Shape::GetBounds() const {
    constexpr Vec3 Size = ShapeConstants::UnitSize;
    const auto boundsOf = [&](Cell cell) {
        const Vec3 corner = cell.Position() - Vec3(Size.x, 0, Size.z) / 2.f;
        return Bounds{corner, corner + Size};
    };
    // Starts from the origin's cell, so even a shape without cells has a box.
    Bounds bounds = boundsOf({});
    for (const Cell cell : cells) bounds = bounds.Including(boundsOf(cell));
    return bounds;
}

}  // namespace velmora::items
