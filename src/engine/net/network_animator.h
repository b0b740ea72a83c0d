#pragma once

#include "engine/animation/animator.h"
#include "engine/net/network_object.h"

namespace velmora::net {

/// Repeats on every other peer the triggers that the authority fires, on their copy of its animator. Bools, numbers
/// and the states that they lead to stay each peer's own.
class NetworkAnimator final : public NetworkBehaviour {
public:
    /// Optional on the authority, which may have no animator of its own to show.
    Ref<Animator> animator;

    /// Only on the authority; elsewhere it is warned about.
    void SetTrigger(std::string_view name);
    /// Each trigger that has come from the authority, as it is fired here.
    Observable<std::string> OnTrigger() const { return onTrigger_; }

private:
    class Triggers final : public Replicated {
    public:
        explicit Triggers(NetworkAnimator& animator) : Replicated(animator), owner_(animator) {}

        void Fire(std::string_view name);

    private:
        wire::Bytes Save() override;
        void Load(std::span<const std::uint8_t> value, std::optional<wire::Milliseconds> time) override;
        Delivery TakeNews(bool posesAreDue) override;
        void Present() override;

        NetworkAnimator& owner_;
        std::vector<std::string> pending_;
        /// What the last news held.
        std::vector<std::string> sent_;
        std::vector<std::string> received_;
    };

    Triggers triggers_{*this};
    Subject<std::string> onTrigger_;
};

}  // namespace velmora::net
