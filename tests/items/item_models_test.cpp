#include <gtest/gtest.h>

#include "engine/render/model_data.h"
#include "items/catalogue/item_content.h"

namespace velmora::items {
namespace {

constexpr float Tolerance = 0.003f;
/// What a model keeps clear of the cells beside it that the shape leaves to others.
constexpr float LeastClearance = 0.0008f;
/// From a suitcase's lining to the outside of its shut lid.
constexpr float Headroom = 0.195f;

/// How far a point is outside the nearest of the cells, seen from above.
float Overhang(Vec3 point, const Shape& shape) {
    float least = std::numeric_limits<float>::max();
    for (const Cell cell : shape.cells) {
        const Vec3 offset = glm::abs(point - cell.Position());
        least = std::min(least, std::max(offset.x, offset.z) - ShapeConstants::Offset / 2);
    }
    return least;
}

/// How near a point comes to the edges between its cell and the cells that the shape leaves to others, seen from above.
float Clearance(Vec3 point, const Shape& shape) {
    const auto nearest = [](float metres) { return int(std::lround(metres / ShapeConstants::Offset)); };
    const Cell cell{-nearest(point.z), nearest(point.x)};
    const auto isOwn = [&](Cell neighbour) { return std::ranges::count(shape.cells, neighbour) > 0; };
    const Vec3 offset = point - cell.Position();
    constexpr float Half = ShapeConstants::Offset / 2;
    float least = std::numeric_limits<float>::max();
    if (!isOwn(cell + Cell{0, 1})) least = std::min(least, Half - offset.x);
    if (!isOwn(cell + Cell{0, -1})) least = std::min(least, Half + offset.x);
    if (!isOwn(cell + Cell{1, 0})) least = std::min(least, Half + offset.z);
    if (!isOwn(cell + Cell{-1, 0})) least = std::min(least, Half - offset.z);
    return least;
}

TEST(ItemModels, WhatIsPackedLiesOnTheLiningWithinItsCells) {
    for (const auto& entry : LoadCatalogue()) {
        if (entry->IsWearable()) continue;
        SCOPED_TRACE(entry->itemName);
        const auto model = LoadModel(entry->AssetKey());
        const auto overhang = [&](const auto& vertex) { return Overhang(vertex.position, entry->shape); };
        const auto worst = std::ranges::max(model->mesh.vertices, {}, overhang);

        EXPECT_LE(overhang(worst), Tolerance) << "at x " << worst.position.x << ", z " << worst.position.z;
        // So that two neighbours in a suitcase never meet.
        const auto clearance = [&](const auto& vertex) { return Clearance(vertex.position, entry->shape); };
        const auto nearest = std::ranges::min(model->mesh.vertices, {}, clearance);
        EXPECT_GE(clearance(nearest), LeastClearance) << "at x " << nearest.position.x << ", z " << nearest.position.z;
        EXPECT_NEAR(model->bounds.min.y, 0, Tolerance);
        EXPECT_LE(model->bounds.max.y, Headroom);
    }
}

TEST(ItemModels, WhatIsWornStaysAboutTheHead) {
    constexpr float Reach = 0.55f;
    for (const auto& entry : LoadCatalogue()) {
        if (!entry->IsWearable()) continue;
        const Bounds bounds = LoadModel(entry->AssetKey())->bounds;
        const Vec3 furthest = glm::max(-bounds.min, bounds.max);
        EXPECT_LT(std::max({furthest.x, furthest.y, furthest.z}), Reach) << entry->itemName;
    }
}

}  // namespace
}  // namespace velmora::items
