/*
 * Maps play time that may run past the clip's length onto the clip, and finds the track values and
 * events that belong to it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Vec4 AnimationClip::Track::Evaluate(Seconds time) const {
    const Vec3 value{curves[0].Evaluate(time.count()), curves[1].Evaluate(time.count()),
                     curves[2].Evaluate(time.count())};
    if (channel.property != AnimationChannel::Property::Rotation) return {value, 0};
    const Quat rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Seconds AnimationClip::TimeAfter(Seconds played) const {
    // With a length of 2s, a loop turns 5s into 1s and, as floor rounds down, -0.5s into 1.5s.
    return loops ? played - length * std::floor(played / length) : std::clamp(played, Seconds(0), length);
}

std::vector<std::string> AnimationClip::EventsBetween(Seconds from, Seconds to) const {
    std::vector<std::string> names;
    const int lastLap = loops ? int(to / length) : 0;
    // Starts a lap early for events at the very end: with length and event both 1s, a start at 2s
    // finds it in lap 1.
    for (int lap = loops ? std::max(0, int(from / length) - 1) : 0; lap <= lastLap; ++lap) {
        for (const auto& event : events) {
            const Seconds time = event.time + length * float(lap);
            if (from <= time && time < to) names.push_back(event.name);
        }
    }
    return names;
}

}  // namespace velmora
