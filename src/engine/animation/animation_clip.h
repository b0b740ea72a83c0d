#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace velmora {

/// One thing that a clip can move.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale, Active, BlendShape };

    /// The name of an object at any depth, "." for the animated object itself, or the name of a blend shape.
    std::string target;
    Property property = Property::Rotation;

    /// What leaves the target as it is at rest, as three numbers of a track.
    Vec3 Neutral() const { return Vec3(property == Property::Scale ? 1 : 0); }
    auto operator<=>(const AnimationChannel&) const = default;
};

/// Positions, rotations (in degrees) and scales are relative to how the object stands at rest.
struct AnimationClip {
    struct Track {
        AnimationChannel channel;
        std::array<Curve, 3> curves;

        /// A rotation comes as the four numbers of its quaternion.
        Vec4 Evaluate(Seconds time) const;
    };

    struct Event {
        Seconds time;
        std::string name;
    };

    std::string key;
    Seconds length = 1s;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// Where the clip is after playing for so long.
    Seconds TimeAfter(Seconds played) const;
    /// The names of the events from the first moment up to the second, which is left out.
    std::vector<std::string> EventsBetween(Seconds from, Seconds to) const;
};

/// The clip of content/animation/ with that key. Throws for an unknown key or a faulty text.
std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view key);
/// In alphabetical order.
std::vector<std::string> AnimationClipKeys(std::string_view prefix = "");

}  // namespace velmora
