#include <gtest/gtest.h>

#include "engine/render/model_data.h"
#include "items/catalogue/item_content.h"

namespace velmora::items {
namespace {

constexpr float Tolerance = 0.003f;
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

TEST(ItemModels, WhatIsPackedLiesOnTheLiningWithinItsCells) {
    for (const auto& entry : LoadCatalogue()) {
        if (entry->IsWearable()) continue;
        SCOPED_TRACE(entry->itemName);
        const auto model = LoadModel(entry->AssetKey());
        const auto overhang = [&](const auto& vertex) { return Overhang(vertex.position, entry->shape); };
        const auto worst = std::ranges::max(model->mesh.vertices, {}, overhang);

        EXPECT_LE(overhang(worst), Tolerance) << "at x " << worst.position.x << ", z " << worst.position.z;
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
