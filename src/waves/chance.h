#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/error.h"
#include "foundation/random/random_service.h"

namespace velmora::waves {

/// Where every draw of building a wave comes from: the game's own generator, unless a test scripts the draws to see
/// their order.
class WaveDraws {
public:
    /// `max` is excluded.
    static int Range(int min, int max) {
        return source_ ? source_->GetValueBetween(min, max) : Random::Range(min, max);
    }
    /// From 0 to 1.
    static float Value() { return source_ ? source_->GetValue() : Random::Value(); }

    /// Draws from `source` while the returned guard lives.
    class Scripted {
    public:
        explicit Scripted(foundation::IRandomValuesService& source) : previous_(std::exchange(source_, &source)) {}
        ~Scripted() { source_ = previous_; }
        Scripted(const Scripted&) = delete;
        Scripted& operator=(const Scripted&) = delete;

    private:
        foundation::IRandomValuesService* previous_;
    };

private:
    static inline foundation::IRandomValuesService* source_ = nullptr;
};

inline bool RandomWithChance(int percentage) { return WaveDraws::Range(0, 100) < percentage; }

template <class T>
const T& PickFrom(const std::vector<T>& list) {
    if (list.empty()) throw OutOfRangeException("Cannot pick from an empty list");
    return list[WaveDraws::Range(0, int(list.size()))];
}

/// The positions 0 to count - 1 in a random order: each draws a key from 0 to 1, and a stable sort orders the keys,
/// so that equal keys keep their places.
inline std::vector<std::size_t> RandomOrder(std::size_t count) {
    std::vector<float> keys(count);
    for (float& key : keys) key = WaveDraws::Value();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return keys[index]; });
    return order;
}

template <class T>
std::vector<T> RandomizeList(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const std::size_t index : RandomOrder(list.size())) shuffled.push_back(list[index]);
    return shuffled;
}

}  // namespace velmora::waves
