#pragma once

#include "engine/core/math.h"

namespace velmora {

/// A flat rectangle along the axes.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at these fractions of its width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace velmora
