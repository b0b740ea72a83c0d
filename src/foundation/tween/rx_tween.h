#pragma once

#include <cmath>
#include <functional>

#include "engine/core/color.h"
#include "engine/reactive/observable.h"

namespace velmora::foundation {

/// From progress to eased progress. It may overshoot.
using Easing = std::function<float(float)>;

namespace easing {
constexpr float Linear(float t) { return t; }
constexpr float InCubic(float t) { return t * t * t; }
constexpr float InOutCubic(float t) { return t < 0.5f ? 4 * InCubic(t) : 1 - 4 * InCubic(1 - t); }
constexpr float OutQuadratic(float t) { return (2 - t) * t; }
inline float InCircular(float t) { return 1 - std::sqrt(1 - t * t); }
inline float OutCircular(float t) { return 1 - InCircular(1 - t); }
/// A little past the end and back: for things that pop up.
constexpr float OutBack(float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }
}  // namespace easing

/// Streams that move a float, a vector or a colour, one value a frame, from the frame after the subscription.
struct RxTween {
    /// Ends with the value at progress 1, which is all that a tween of no duration emits.
    template <class T>
    static Observable<T> Make(T initialValue, T finalValue, Seconds duration, Easing ease = easing::Linear,
                              Clock clock = Clock::Game) {
        return Progress(duration, clock).Select([=](float progress) {
            return ComputeValue(initialValue, finalValue, ease(progress));
        });
    }

    /// Emits the value at once and again after the delay: what comes before a tween that starts late.
    template <class T>
    static Observable<T> BeginWith(T value, Seconds timeSpan) {
        return rx::Timer(timeSpan).StartWith({}).Select([value] { return value; });
    }

    /// From just above 0 to exactly 1.
    static Observable<float> Progress(Seconds duration, Clock clock = Clock::Game);

    template <class T>
    static T ComputeValue(T initial, T final, float progress) {
        return progress == 1 ? final : initial + (final - initial) * progress;
    }
    static Color ComputeValue(Color initial, Color final, float progress);
};

/// Goes on while the game is paused.
struct RxTweenUnscaled {
    static Observable<float> TweenFloat(float start, float end, Seconds duration) {
        return RxTween::Make(start, end, duration, easing::Linear, Clock::Real);
    }
};

}  // namespace velmora::foundation
