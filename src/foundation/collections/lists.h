#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace velmora::foundation {

/// The list must not be empty.
template <class T>
const T& GetRandomItem(const std::vector<T>& list) {
    return list.at(Random::Range(0, int(list.size())));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
}

/// A list that equals another with the same elements in the same order.
template <class T>
struct Collection {
    std::vector<T> Values;

    bool HasValue(const T& value) const { return std::ranges::find(Values, value) != Values.end(); }
    std::string ToString() const { return fmt::format("{}", fmt::join(Values, ", ")); }
    bool operator==(const Collection&) const = default;
};

}  // namespace velmora::foundation
