#pragma once

#include <deque>

#include "engine/net/network_object.h"

namespace velmora::net {

/// Has its object stand on every peer as it stands on the authority, a moment later and smoothly. On the networked
/// object itself that is its place in the world; below it, its place on its parent. Places reach 32 m either way.
class NetworkTransform final : public NetworkBehaviour {
public:
    /// The other peers jump to the next place instead of gliding there.
    void Teleport() { track_.jumps = true; }

private:
    class Track final : public Replicated {
    public:
        explicit Track(NetworkBehaviour& behaviour) : Replicated(behaviour) {}

        bool jumps = false;

    private:
        struct Sample {
            wire::Milliseconds time;
            Pose pose;
            Vec3 scale;
        };

        wire::Bytes Save() override;
        void Load(std::span<const std::uint8_t> value, std::optional<wire::Milliseconds> time) override;
        Delivery TakeNews(bool posesAreDue) override;
        void Present() override;
        bool IsRoot() const;
        void Place(const Pose& pose, Vec3 scale) const;

        std::deque<Sample> samples_;
        wire::Bytes sent_;
        bool moving_ = false;
    };

    Track track_{*this};
};

}  // namespace velmora::net
