#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace velmora {

/// A small, fast generator that gives the same numbers on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state_;
};

/// The game's global generator. What is only for show keeps a RandomGenerator of its own, so that drawing or not
/// drawing never changes a run.
class Random {
public:
    static void Seed(std::uint64_t seed) { generator_ = RandomGenerator(seed); }
    static float Value() { return generator_.Value(); }
    static int Range(int min, int max) { return generator_.Range(min, max); }
    static float Range(float min, float max) { return generator_.Range(min, max); }
    static Vec3 OnUnitSphere() { return generator_.OnUnitSphere(); }
    static Vec3 InsideUnitSphere() { return generator_.InsideUnitSphere(); }

private:
    static inline RandomGenerator generator_;
};

}  // namespace velmora
