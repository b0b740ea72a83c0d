/*
 * Turns the outline text of a clip into curves. Key lines change one running pose, and each key
 * stores a full copy of it, so a channel keeps its value until a later key sets it again. Once all
 * keys are read, every channel that was ever set gets a track of three curves. A reader serves for
 * one clip, since Read moves the result out.
 */
#include <algorithm>

#include "engine/animation/animation_library.h"
#include "engine/render/model_data.h"

namespace velmora {
namespace {

using Property = AnimationChannel::Property;
using KeyPose = std::map<AnimationChannel, Vec3>;

constexpr int MaxRepeats = 200;
constexpr int MaxPoseNesting = 16;

/// The same setting for the other side of the body.
std::pair<AnimationChannel, Vec3> Mirrored(AnimationChannel channel, Vec3 value) {
    channel.target = OtherSide(channel.target);
    // Mirroring flips the x of a position, while a rotation keeps x and flips the other two: (10,
    // 20, 30) becomes (10, -20, -30). The remaining properties carry over unchanged.
    if (channel.property == Property::Position) value *= Vec3{-1, 1, 1};
    if (channel.property == Property::Rotation) value *= Vec3{1, -1, -1};
    return {channel, value};
}

class ClipReader {
public:
    explicit ClipReader(const AnimationLibrary& library) : library_(library) {}

    AnimationClip Read(const OutlineLine& text) && {
        LineReader reader(text);
        reader.Field();
        clip_.key = reader.Word();
        clip_.length = Seconds(reader.Positive());
        clip_.loops = reader.Accept("loop");
        const bool isLinear = reader.Accept("linear");
        reader.ExpectEnd();

        ReadKeys(text.children, 0);
        if (keys_.empty()) reader.Fail("has no keys");
        // A loop must end as it began. A clip of 2 s whose last key is at 1.5 s gets one more at 2
        // s with the first key's pose; a key already at 2 s stands as written.
        if (clip_.loops && keys_.back().time < clip_.length.count())
            keys_.push_back({clip_.length.count(), keys_.front().pose});
        for (const auto& [channel, value] : pose_) AddTrack(channel, isLinear);
        return std::move(clip_);
    }

private:
    struct Key {
        float time;
        KeyPose pose;
    };

    // Times count from "start", so a repeat can call this once for each lap: "1 repeat 3 0.5" over
    // keys at 0 and 0.2 gives 1, 1.2, 1.5, 1.7, 2 and 2.2. A lap's last key must come before the
    // next lap's first, since key times have to rise.
    void ReadKeys(const std::vector<OutlineLine>& lines, float start) {
        for (const auto& line : lines) {
            LineReader reader(line);
            if (!reader.AtNumber()) line.Fail(line.words.front(), "a key begins with its time");
            const float time = start + reader.Number();
            if (reader.Accept("repeat")) {
                const int count = reader.Integer(1, MaxRepeats);
                const float period = reader.Positive();
                reader.ExpectEnd();
                for (int lap = 0; lap < count; ++lap) ReadKeys(line.children, time + period * float(lap));
            } else if (reader.Accept("event")) {
                clip_.events.push_back({Seconds(time), reader.Word()});
                reader.ExpectEnd();
            } else {
                if (!keys_.empty() && time <= keys_.back().time) line.Fail("time", "must be later than the key before");
                if (time > clip_.length.count()) line.Fail("time", "is past the end of the clip");
                ReadSettings(line, reader, pose_, 0);
                keys_.push_back({time, pose_});
            }
        }
    }

    /// The rest of the line, and the lines under it.
    void ReadSettings(const OutlineLine& line, LineReader& reader, KeyPose& pose, int nesting) const {
        while (!reader.AtEnd()) {
            const auto& field = reader.Field();
            if (field == "rest") {
                // The channels stay in the pose, so they still get tracks. Inside a named pose
                // this reaches only what that pose has set so far.
                for (auto& [channel, value] : pose) value = channel.Neutral();
            } else if (field == "pose") {
                ReadNamedPose(reader, pose, nesting);
            } else if (field.starts_with('~')) {
                pose[{field.substr(1), Property::BlendShape}] = {reader.Number(), 0, 0};
            } else {
                ReadTarget(field, reader, pose);
            }
        }
        for (const auto& child : line.children) {
            LineReader childReader(child);
            ReadSettings(child, childReader, pose, nesting);
        }
    }

    void ReadNamedPose(LineReader& reader, KeyPose& pose, int nesting) const {
        // Counts references from pose to pose, not indented lines. Without a limit a pose that
        // names itself would be read without end.
        if (nesting == MaxPoseNesting) reader.Fail("contains itself");
        const auto& text = library_.Referenced("pose", reader);
        LineReader poseReader(text);
        poseReader.Field();
        poseReader.Word();
        KeyPose named;
        ReadSettings(text, poseReader, named, nesting + 1);

        const bool isMirrored = reader.Accept("mirrored"), isBoth = reader.Accept("both");
        for (const auto& [channel, value] : named) {
            const auto [otherChannel, otherValue] = Mirrored(channel, value);
            // With "both", a channel that is its own mirror keeps its plain value, which is
            // written second.
            if (isMirrored || isBoth) pose[otherChannel] = otherValue;
            if (!isMirrored) pose[channel] = value;
        }
    }

    static void ReadTarget(const std::string& target, LineReader& reader, KeyPose& pose) {
        const bool isBoth = target.starts_with('*');
        int settings = 0;
        const auto set = [&](Property property, Vec3 value) {
            const AnimationChannel channel{isBoth ? "Right" + target.substr(1) : target, property};
            pose[channel] = value;
            if (const auto [otherChannel, otherValue] = Mirrored(channel, value); isBoth)
                pose[otherChannel] = otherValue;
            ++settings;
        };
        // Each kind is tried once and in this order, so "at" has to come before "scale" and
        // "scale" before "active".
        if (reader.AtNumber()) set(Property::Rotation, reader.Vector());
        if (reader.Accept("at")) set(Property::Position, reader.Vector());
        if (reader.Accept("scale")) set(Property::Scale, reader.Extents());
        if (reader.Accept("active")) set(Property::Active, {reader.Integer(0, 1), 0, 0});
        if (settings == 0) reader.Fail("expected three angles, at, scale or active");
    }

    void AddTrack(const AnimationChannel& channel, bool isLinear) {
        auto& track = clip_.tracks.emplace_back(channel);
        for (int part = 0; part < 3; ++part) {
            std::vector<Curve::Key> keys;
            for (const auto& [time, pose] : keys_) {
                const auto set = pose.find(channel);
                // A switch is thrown at its key, not on the way there.
                if (channel.property == Property::Active && !keys.empty()) keys.push_back({time, keys.back().value});
                // A channel that only a later key brought in counts as neutral here. A switch that
                // is 0 at 0 s and 1 at 1 s yields (0, 0), (1, 0) and (1, 1).
                keys.push_back({time, (set == pose.end() ? channel.Neutral() : set->second)[part]});
            }
            track.curves[part] = isLinear ? Curve::Linear(keys) : Curve::Smooth(keys, clip_.loops);
        }
    }

    const AnimationLibrary& library_;
    AnimationClip clip_;
    KeyPose pose_;
    std::vector<Key> keys_;
};

}  // namespace

AnimationClip ReadClip(const OutlineLine& text, const AnimationLibrary& library) {
    return ClipReader(library).Read(text);
}

}  // namespace velmora
