/*
 * Connects animation channels to the objects and renderers under a root, and writes values onto
 * them relative to their rest. Bind must come before Apply, because it records that rest and fixes
 * the index by which each channel is addressed. StrikePose does both at once for a single moment
 * of a clip.
 */
#include "engine/animation/animation_targets.h"

#include "engine/render/renderer.h"

namespace velmora {

using Property = AnimationChannel::Property;

AnimationTargets::Target AnimationTargets::AtRest(const AnimationChannel& channel, const Ref<Object>& object) {
    // The fourth number is 1 only for a rotation, which makes its rest value the identity
    // quaternion (0, 0, 0, 1).
    Target target{channel, object, {}, Vec3(1), Vec4(channel.Neutral(), channel.property == Property::Rotation)};
    if (object) {
        target.restPose = {object->LocalPosition(), object->LocalRotation()};
        target.restScale = object->LocalScale();
        if (channel.property == Property::Active) target.restValue.x = object->IsActiveSelf();
    }
    return target;
}

void AnimationTargets::Bind(Object& root, std::span<const AnimationChannel> channels) {
    std::vector<Target> targets;
    for (const auto& channel : channels) {
        Ref<Object> object;
        if (channel.property != Property::BlendShape)
            object = channel.target == "." ? Ref(root) : root.Find(channel.target);
        // By the time of a second Bind the object may already be animated. Measuring it again
        // would take that pose for its rest, and offsets would pile up.
        const auto known = std::ranges::find_if(
            targets_, [&](const Target& old) { return old.object == object && old.channel == channel; });
        targets.push_back(known != targets_.end() ? *known : AtRest(channel, object));
    }
    targets_ = std::move(targets);
    // Includes inactive renderers, so that they have the right weights when they are shown.
    renderers_ = root.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
}

void AnimationTargets::Apply(std::size_t channel, Vec4 value) const {
    const Target& target = targets_[channel];
    // Blend shapes never have an object; they go to every renderer that knows the shape.
    if (target.channel.property != Property::BlendShape && !target.object) return;

    switch (target.channel.property) {
        case Property::Position: target.object->SetLocalPosition(target.restPose.position + Vec3(value)); break;
        case Property::Rotation:
            // Multiplying on the right turns the object about its own axes as they stand at rest.
            target.object->SetLocalRotation(target.restPose.rotation * glm::normalize(Quat(value.w, Vec3(value))));
            break;
        case Property::Scale: target.object->SetLocalScale(target.restScale * Vec3(value)); break;
        // Mixing can give values between 0 and 1; from a half upwards counts as active.
        case Property::Active: target.object->SetActive(value.x >= 0.5f); break;
        case Property::BlendShape:
            for (const auto& renderer : renderers_) {
                if (!renderer || !renderer->HasBlendShape(target.channel.target)) continue;
                renderer->SetBlendShapeWeight(target.channel.target, value.x * SkinnedMeshRenderer::FullWeight);
            }
    }
}

void StrikePose(Object& root, const AnimationClip& clip, Seconds time) {
    for (const auto& track : clip.tracks) {
        // Fresh targets take the current stance as rest, so striking a pose with an offset of 0.2
        // twice would move the object by 0.4.
        AnimationTargets target;
        target.Bind(root, {&track.channel, 1});
        target.Apply(0, track.Evaluate(clip.TimeAfter(time)));
    }
}

}  // namespace velmora
