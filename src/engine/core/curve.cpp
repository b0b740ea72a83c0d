/*
 * Evaluates a cubic Hermite curve through keys sorted by time. The builders differ in the slopes
 * they set: Linear takes them from the straight lines between keys, Smooth merges the two at each
 * key into one, and EaseInOut leaves them at 0.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace velmora {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Linear({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys_.size(); ++i) {
        Key &from = curve.keys_[i - 1], &to = curve.keys_[i];
        // Keys at the same time make a jump; their slope is 0 to avoid dividing by zero.
        from.outSlope = to.inSlope = to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys, bool loops) {
    Curve curve = Linear(std::move(keys));
    if (curve.keys_.empty()) return curve;

    // An end key has a line on one side only. A loop borrows the other slope from the opposite
    // end; otherwise 0 makes the end flat.
    curve.keys_.front().inSlope = loops ? curve.keys_.back().inSlope : 0;
    curve.keys_.back().outSlope = loops ? curve.keys_.front().outSlope : 0;
    for (auto& [time, value, in, out] : curve.keys_) {
        // The harmonic mean is never steep enough to overshoot.
        in = out = in * out > 0 ? 2 * in * out / (in + out) : 0;
    }
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than time, so the span below is above 0 even when keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float eased = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
    return from.value + (next->value - from.value) * eased + bend * span;
}

}  // namespace velmora
