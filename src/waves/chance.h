#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/random.h"

namespace velmora::waves {

inline bool RandomWithChance(int percentage) { return Random::Range(0, 100) < percentage; }

/// The positions 0 to count - 1 in a random order: each draws a key from 0 to 1, and a stable sort orders the keys,
/// so that equal keys keep their places.
inline std::vector<std::size_t> RandomOrder(std::size_t count) {
    std::vector<float> keys(count);
    for (float& key : keys) key = Random::Value();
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
