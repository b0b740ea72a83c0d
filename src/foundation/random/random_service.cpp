/*
 * Builds random vectors, points and orders from single draws, and hands out the services that make
 * those draws. The helpers here reach the virtual GetValue directly or through the float
 * GetValueBetween, so the implementing service decides the generator.
 */
#include "foundation/random/random_service.h"

#include <algorithm>
#include <numeric>

#include "engine/core/time.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {

Vec3 IRandomService::GetRandomNormalizedVector3() { return Normalized(GetRandomVectorBetween(Vec3(-1), Vec3(1))); }

Vec3 IRandomService::GetRandomVectorBetween(Vec3 vector1, Vec3 vector2) {
    const Vec2 across = GetRandomVectorBetween(Vec2(vector1), Vec2(vector2));
    return {across, GetValueBetween(vector1.z, vector2.z)};
}

Vec2 IRandomService::GetRandomVectorBetween(Vec2 vector1, Vec2 vector2) {
    return {GetValueBetween(vector1.x, vector2.x), GetValueBetween(vector1.y, vector2.y)};
}

Vec3 IRandomService::GetRandomPointInSquare(Vec3 lowerLeftCorner, Vec3 upperRightCorner) {
    const float up = GetValue();
    // x and z share this draw, which keeps the point on the upright plane through both corners.
    // Corners (0, 0, 0) and (4, 2, 2) with up 0.5 and along 0.25 give (1, 1, 0.5).
    const float along = GetValue();
    return glm::mix(lowerLeftCorner, upperRightCorner, Vec3(along, up, along));
}

std::vector<std::size_t> IRandomService::RandomOrder(std::size_t count) {
    std::vector<float> keys(count);
    for (float& key : keys) key = GetValue();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices by keys drawn beforehand, since a key must not change between comparisons:
    // keys 0.7, 0.2, 0.5 give the order 1, 2, 0.
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return keys[index]; });
    return order;
}

RandomService::RandomService() { Random::Seed((Calendar::LocalNow().time_since_epoch() % 1s).count()); }

SystemRandomService::SystemRandomService() : currentRandom_(Calendar::UtcNow().time_since_epoch().count()) {}

float SystemRandomService::GetValue() {
    // A float holds each whole number up to 2^24 exactly, so the largest result, (2^24 - 1) /
    // 2^24, is not rounded up to 1.
    constexpr int Steps = 1 << 24;
    return float(currentRandom_.Range(0, Steps)) / Steps;
}

std::shared_ptr<IRandomService> RandomProvider::GetRandomService() { return Provider::Service<RandomService>(); }

std::shared_ptr<SystemRandomService> RandomProvider::GetSystemRandomService() {
    return Provider::Service<SystemRandomService>();
}

}  // namespace velmora::foundation
