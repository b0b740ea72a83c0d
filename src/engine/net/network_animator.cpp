/*
 * Carries the names of fired triggers from the authority to its peers. There, Fire queues a name
 * in pending_, TakeNews moves the queue to sent_ once a frame, and Save encodes it. On a peer,
 * Load decodes the names into received_, and Present plays them and tells the subscribers.
 */
#include "engine/net/network_animator.h"

namespace velmora::net {
namespace {

/// More in one frame is no animation anybody could follow.
constexpr std::size_t MostTriggersAFrame = 8;
// In bytes; Save writes each length as a single byte.
constexpr std::size_t LongestTriggerName = 32;

bool IsTriggerOf(const AnimatorController& controller, std::string_view name) {
    const auto uses = [name](const AnimatorController::Transition& transition) { return transition.trigger == name; };
    return std::ranges::any_of(controller.layers, [&](const AnimatorController::Layer& layer) {
        return std::ranges::any_of(layer.fromAnyState, uses) ||
               std::ranges::any_of(layer.states, [&](const AnimatorController::State& state) {
                   return std::ranges::any_of(state.transitions, uses);
               });
    });
}

}  // namespace

void NetworkAnimator::SetTrigger(std::string_view name) {
    if (!HasStateAuthority()) return Log::Warning("An animator trigger may be set only by its authority");
    if (animator) animator->SetTrigger(name);
    triggers_.Fire(name);
}

// A ninth name in one frame is dropped and a long one cut, because Load refuses a whole message
// that exceeds either limit.
void NetworkAnimator::Triggers::Fire(std::string_view name) {
    if (pending_.size() < MostTriggersAFrame) pending_.emplace_back(name.substr(0, LongestTriggerName));
}

// A count, then each name as a length and its characters.
wire::Bytes NetworkAnimator::Triggers::Save() {
    // "Hit" and "Run" make nine bytes: 2, 3, H, i, t, 3, R, u, n. No triggers make a single 0.
    wire::Bytes bytes{std::uint8_t(sent_.size())};
    for (const auto& name : sent_) {
        bytes.push_back(std::uint8_t(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    return bytes;
}

void NetworkAnimator::Triggers::Load(std::span<const std::uint8_t> value, std::optional<wire::Milliseconds> time) {
    if (value.empty() || value[0] > MostTriggersAFrame) throw wire::MalformedMessage("Too many animator triggers");
    // Gathered apart from received_, so a message that turns out malformed plays none of its
    // names.
    std::vector<std::string> names;
    std::size_t at = 1;
    for (int i = 0; i < value[0]; ++i) {
        if (at >= value.size() || value[at] > LongestTriggerName || at + 1 + value[at] > value.size()) {
            throw wire::MalformedMessage("An animator trigger is cut short");
        }
        names.emplace_back(value.begin() + long(at) + 1, value.begin() + long(at) + 1 + value[at]);
        at += 1 + value[at];
    }
    if (at != value.size()) throw wire::MalformedMessage("An animator trigger is too long");
    // What was fired before this peer came is over.
    if (time) std::ranges::move(names, std::back_inserter(received_));
}

Replicated::Delivery NetworkAnimator::Triggers::TakeNews(bool) {
    // Replaces sent_ even when nothing is pending, so a trigger is never sent twice.
    sent_ = std::exchange(pending_, {});
    return sent_.empty() ? Delivery::None : Delivery::Reliable;
}

void NetworkAnimator::Triggers::Present() {
    // Taking the list out first plays each name once. Without an animator the names go to the
    // subscribers unchecked.
    for (const auto& name : std::exchange(received_, {})) {
        if (owner_.animator && !IsTriggerOf(owner_.animator->Controller(), name)) {
            Log::Warning("A peer fired the unknown trigger \"{}\" on {}", name, owner_.GetObject().Name());
            continue;
        }
        if (owner_.animator) owner_.animator->SetTrigger(name);
        owner_.onTrigger_.OnNext(name);
    }
}

}  // namespace velmora::net
