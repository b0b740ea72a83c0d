#pragma once

#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace velmora::foundation {

class IRandomValuesService {
public:
    virtual ~IRandomValuesService() = default;

    virtual float GetValue() = 0;
    /// `maximum` is excluded.
    virtual int GetValueBetween(int minimum, int maximum) = 0;
    float GetValueBetween(float minimum, float maximum) { return minimum + (maximum - minimum) * GetValue(); }
};

/// The game's random choices, all made from the two draws of IRandomValuesService.
class IRandomService : public IRandomValuesService {
public:
    template <class T>
    std::vector<T> RandomizeList(const std::vector<T>& availableAnswers) {
        std::vector<T> shuffled;
        for (const std::size_t index : RandomOrder(availableAnswers.size()))
            shuffled.push_back(availableAnswers[index]);
        return shuffled;
    }
    /// Throws OutOfRangeException for an empty list.
    template <class T>
    T GetRandomFromList(const std::vector<T>& list) {
        if (list.empty()) throw OutOfRangeException("Cannot pick from an empty list");
        return list[Range(0, int(list.size()))];
    }

    Vec3 GetRandomNormalizedVector3();
    Vec3 GetRandomVectorBetween(Vec3 vector1, Vec3 vector2);
    Vec2 GetRandomVectorBetween(Vec2 vector1, Vec2 vector2);
    /// On the surface of the unit sphere.
    Vec3 GetRandomPointInSphere() { return Random::OnUnitSphere(); }
    /// On the upright rectangle between the corners.
    Vec3 GetRandomPointInSquare(Vec3 lowerLeftCorner, Vec3 upperRightCorner);
    int Range(int minInclusive, int maxExclusive) { return GetValueBetween(minInclusive, maxExclusive); }

private:
    std::vector<std::size_t> RandomOrder(std::size_t count);
};

/// Draws from the engine's global generator. Making one seeds that anew with the calendar's millisecond.
class RandomService final : public IRandomService {
public:
    RandomService();

    using IRandomService::GetValueBetween;
    float GetValue() override { return Random::Value(); }
    int GetValueBetween(int minimum, int maximum) override { return Random::Range(minimum, maximum); }
};

/// Draws from a generator of its own.
class SystemRandomService final : public IRandomValuesService {
public:
    SystemRandomService();
    void SetSeed(int seed) { currentRandom_ = RandomGenerator(seed); }

    using IRandomValuesService::GetValueBetween;
    /// Never 1.
    float GetValue() override;
    int GetValueBetween(int minimum, int maximum) override { return currentRandom_.Range(minimum, maximum); }

private:
    RandomGenerator currentRandom_;
};

struct RandomProvider {
    static std::shared_ptr<IRandomService> GetRandomService();
    static std::shared_ptr<SystemRandomService> GetSystemRandomService();
};

}  // namespace velmora::foundation
