#pragma once

#include <vector>

namespace velmora {

/// A smooth line through keys, as a designer would draw it. Beyond its ends it keeps their values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side. With both at 0 the curve eases through the key.
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight from key to key.
    static Curve Linear(std::vector<Key> keys);
    /// Flows through the keys without overshooting any. A looped curve flows on from its last key into its first.
    static Curve Smooth(std::vector<Key> keys, bool loops = false);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    /// So that it serves as an easing.
    float operator()(float time) const { return Evaluate(time); }

    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

}  // namespace velmora
