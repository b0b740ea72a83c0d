/*
 * Fills in the slopes at a curve's keys, then evaluates it piece by piece as a cubic between two
 * neighbouring keys.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace velmora {
namespace {

/// The harmonic mean, which is never steep enough to overshoot, and level at a turning point.
float SlopeBetween(float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; }

}  // namespace

AnimationCurve AnimationCurve::Linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Two keys at the same time make a step; its slope is set to 0 to avoid dividing by zero.
        keys[i - 1].slopeOut = keys[i].slopeIn = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Smooth(std::vector<Key> keys, bool loops) {
    AnimationCurve curve = Linear(std::move(keys));
    if (curve.keys_.empty()) return curve;

    curve.keys_.front().slopeIn = loops ? curve.keys_.back().slopeIn : 0;
    curve.keys_.back().slopeOut = loops ? curve.keys_.front().slopeOut : 0;
    // Slopes 2 and 6 become 3 on both sides of the key, while 2 and -6 become 0.
    for (auto& key : curve.keys_) key.slopeIn = key.slopeOut = SlopeBetween(key.slopeIn, key.slopeOut);
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later, so the last of several keys at one time counts and the
    // span below is never 0.
    const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (to == keys_.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys_.end()) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span, rest = 1 - t;
    // From 0 to 10 over 2s with slopes of 5, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a straight
    // line.
    return from->value + (to->value - from->value) * t * t * (3 - 2 * t) +
           span * t * rest * (from->slopeOut * rest - to->slopeIn * t);
}

}  // namespace velmora
