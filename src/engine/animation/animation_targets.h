#pragma once

#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace velmora {

class SkinnedMeshRenderer;

/// What a list of channels stands for under one object, and how each stood at rest. Missing targets are passed over.
class AnimationTargets {
public:
    /// An object that was bound before keeps the rest it had.
    void Bind(Object& root, std::span<const AnimationChannel> channels);

    /// The value that leaves the channel's target at rest.
    Vec4 RestValue(std::size_t channel) const { return targets_[channel].restValue; }
    void Apply(std::size_t channel, Vec4 value) const;

private:
    struct Target {
        AnimationChannel channel;
        Ref<Object> object;
        Pose restPose;
        Vec3 restScale;
        Vec4 restValue;
    };

    static Target AtRest(const AnimationChannel& channel, const Ref<Object>& object);

    std::vector<Target> targets_;
    std::vector<Ref<SkinnedMeshRenderer>> renderers_;
};

/// Puts an object that stands at rest into one moment of a clip, for good: a statue, a portrait.
void StrikePose(Object& root, const AnimationClip& clip, Seconds time = 0s);

}  // namespace velmora
