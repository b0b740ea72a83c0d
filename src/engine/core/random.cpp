/*
 * Draws numbers from one 64-bit state that moves once per call of Next, so the order and number of
 * draws decide what every later call returns.
 */
#include "engine/core/random.h"

#include <cmath>

namespace velmora {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return float(Next() & Steps) / Steps;
}

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The cube root spreads points evenly by volume: a draw of 0.125 gives radius 0.5, and that
    // inner ball holds an eighth of the whole.
    return direction * std::cbrt(Value());
}

}  // namespace velmora
