#include "engine/net/network_transform.h"

#include <cstring>

#include "engine/net/network_runner.h"

namespace velmora::net {
namespace {

/// How far behind the others are shown: enough to have the next pose in hand though one was lost on a slow line.
constexpr wire::Milliseconds ShownBehind = 200;
constexpr std::size_t MostSamples = 16;
constexpr float StepsAMetre = 1000;
constexpr float ScaleSteps = 256;
/// None of a unit quaternion's three smaller components exceeds this.
constexpr float LargestMinor = 0.70711f;
constexpr int MinorSteps = 1022;

/// The scale is left off while it is 1.
struct [[gnu::packed]] PackedPose {
    std::int16_t position[3];
    std::uint32_t rotation;
    std::int16_t scale[3];
};
constexpr std::size_t UnscaledSize = offsetof(PackedPose, scale);

std::int16_t Quantize(float value, float steps) {
    return std::isfinite(value) ? std::int16_t(std::clamp(std::round(value * steps), -32767.0f, 32767.0f)) : 0;
}

/// The index of the largest component, then the other three in ten bits each.
std::uint32_t PackRotation(Quat rotation) {
    int largest = 0;
    for (int i = 1; i < 4; ++i) largest = std::abs(rotation[i]) > std::abs(rotation[largest]) ? i : largest;
    if (rotation[largest] < 0) rotation = -rotation;
    std::uint32_t bits = largest;
    for (int i = 0; i < 4; ++i) {
        if (i != largest)
            bits = bits << 10 | Quantize(InverseLerp(-LargestMinor, LargestMinor, rotation[i]), MinorSteps);
    }
    return bits;
}

Quat UnpackRotation(std::uint32_t bits) {
    const int largest = int(bits >> 30);
    Quat rotation(0, 0, 0, 0);
    for (int i = 3; i >= 0; --i) {
        if (i == largest) continue;
        rotation[i] = Lerp(-LargestMinor, LargestMinor, float(bits & 0x3FF) / MinorSteps);
        bits >>= 10;
    }
    rotation[largest] = std::sqrt(std::max(0.0f, 1 - glm::dot(rotation, rotation)));
    return glm::normalize(rotation);
}

}  // namespace

bool NetworkTransform::Track::IsRoot() const {
    return &behaviour_.GetObject() == &behaviour_.GetNetworkObject().GetObject();
}

wire::Bytes NetworkTransform::Track::Save() {
    const Object& object = behaviour_.GetObject();
    const Pose pose = IsRoot() ? object.GetPose() : Pose{object.LocalPosition(), object.LocalRotation()};
    PackedPose packed{.rotation = PackRotation(pose.rotation)};
    bool scaled = false;
    for (int i = 0; i < 3; ++i) {
        packed.position[i] = Quantize(pose.position[i], StepsAMetre);
        packed.scale[i] = Quantize(object.LocalScale()[i], ScaleSteps);
        scaled |= packed.scale[i] != ScaleSteps;
    }
    // A jump is marked by one more byte.
    wire::Bytes bytes((scaled ? sizeof packed : UnscaledSize) + jumps);
    std::memcpy(bytes.data(), &packed, bytes.size() - jumps);
    return bytes;
}

void NetworkTransform::Track::Load(std::span<const std::uint8_t> value, std::optional<wire::Milliseconds> time) {
    const bool jumped = value.size() % 2;
    const std::size_t size = value.size() - jumped;
    if (size != UnscaledSize && size != sizeof(PackedPose)) throw wire::MalformedMessage("A pose has the wrong size");
    PackedPose packed{.scale = {std::int16_t(ScaleSteps), std::int16_t(ScaleSteps), std::int16_t(ScaleSteps)}};
    std::memcpy(&packed, value.data(), size);

    const wire::Milliseconds now = behaviour_.Runner().SessionMilliseconds();
    Sample sample{std::min(time.value_or(0), now), {{}, UnpackRotation(packed.rotation)}};
    for (int i = 0; i < 3; ++i) {
        sample.pose.position[i] = packed.position[i] / StepsAMetre;
        sample.scale[i] = packed.scale[i] / ScaleSteps;
    }

    if (!time || jumped) {
        samples_ = {sample};
        return Place(sample.pose, sample.scale);
    }
    if (!samples_.empty() && sample.time < samples_.back().time) return;
    // After a rest it sets off from where it stood one beat ago, not from when it came to rest.
    if (samples_.size() == 1 && sample.time - samples_[0].time > NetworkRunner::PoseInterval) {
        samples_[0].time = sample.time - NetworkRunner::PoseInterval;
    }
    samples_.push_back(sample);
    if (samples_.size() > MostSamples) samples_.pop_front();
}

Replicated::Delivery NetworkTransform::Track::TakeNews(bool posesAreDue) {
    if (!posesAreDue) return Delivery::None;
    const bool jumped = jumps;
    auto now = Save();
    const bool moved = std::exchange(sent_, now) != now;
    // The pose it comes to rest in must arrive, since nothing will follow it.
    if (jumped || (std::exchange(moving_, moved) && !moved)) return Delivery::Reliable;
    return moved ? Delivery::Unreliable : Delivery::None;
}

void NetworkTransform::Track::Present() {
    if (behaviour_.HasStateAuthority()) {
        if (jumps && sent_.size() % 2) jumps = false;
        return;
    }
    if (samples_.empty()) return;
    const double shownTime = double(behaviour_.Runner().SessionMilliseconds()) - ShownBehind;
    while (samples_.size() > 1 && samples_[1].time <= shownTime) samples_.pop_front();

    const Sample& from = samples_.front();
    const Sample& to = samples_[samples_.size() > 1];
    const float t = to.time > from.time ? float((shownTime - from.time) / (to.time - from.time)) : 0;
    Place({Lerp(from.pose.position, to.pose.position, t), Slerp(from.pose.rotation, to.pose.rotation, t)},
          Lerp(from.scale, to.scale, t));
}

void NetworkTransform::Track::Place(const Pose& pose, Vec3 scale) const {
    Object& object = behaviour_.GetObject();
    (IsRoot() ? object.SetPose(pose) : object.SetLocalPose(pose)).SetLocalScale(scale);
}

}  // namespace velmora::net
