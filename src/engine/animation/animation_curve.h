#pragma once

#include <vector>

namespace velmora {

/// A value over time, passing through its keys with the slopes they give. Beyond the ends it stays level.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    AnimationCurve() = default;
    /// In the order of their times. With their slopes left out, it eases from each key to the next.
    explicit AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    /// Straight from key to key.
    static AnimationCurve Linear(std::vector<Key> keys);
    /// Flows through the keys without overshooting any. A looped curve flows on from its last key into its first.
    static AnimationCurve Smooth(std::vector<Key> keys, bool loops = false);

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace velmora
