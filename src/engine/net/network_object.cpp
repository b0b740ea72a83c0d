/*
 * Ties behaviours, with their properties and remote calls, to a network object and through it to a
 * runner. Attach numbers the behaviours and their properties, Announce settles the first values
 * and tells the behaviours, and Detach ends it. In between, writes mark a property, TakeNews
 * decides whether it is sent, and Present reports changes.
 */
#include "engine/net/network_object.h"

#include "engine/net/network_runner.h"

namespace velmora::net {

// Members register in the order they are declared. Attach numbers them in that order, so every
// peer must declare the same ones.
Replicated::Replicated(NetworkBehaviour& behaviour) : behaviour_(behaviour) { behaviour.replicated_.push_back(this); }

RemoteCallBase::RemoteCallBase(NetworkBehaviour& behaviour, CallSources sources, CallTargets targets)
    : behaviour_(behaviour), sources_(sources), targets_(targets), index_(std::uint8_t(behaviour.calls_.size() + 1)) {
    behaviour.calls_.push_back(this);
}

bool RemoteCallBase::RunsHere() const {
    // For the two narrower targets both sides must agree: StateAuthority runs where there is
    // authority (true == true), Proxies where there is none (false == false).
    return targets_ == CallTargets::All || (targets_ == CallTargets::StateAuthority) == behaviour_.HasStateAuthority();
}

void RemoteCallBase::Send(wire::Bytes arguments) {
    const bool fromAuthorityOnly = sources_ == CallSources::StateAuthority;
    if (!behaviour_.IsSpawned() || (fromAuthorityOnly && !behaviour_.HasStateAuthority())) {
        return Log::Warning("A remote call of {} may not be made from here", TypeName(typeid(behaviour_)));
    }
    auto& runner = behaviour_.Runner();
    const bool toAuthorityOnly = targets_ == CallTargets::StateAuthority;
    // A call meant for the authority alone stays off the network when this peer is the authority.
    if (!toAuthorityOnly || !behaviour_.HasStateAuthority()) {
        runner.afterWrites_.push_back(wire::Call{behaviour_.object_->Id(), behaviour_.position_, index_,
                                                 fromAuthorityOnly, toAuthorityOnly, 0, arguments});
    }
    // Runs after queueing, so a call that the handler makes in turn is queued behind this one.
    if (RunsHere()) Run(arguments, runner.LocalPlayer());
}

PlayerId NetworkObject::StateAuthority() const { return runner_ ? runner_->AuthorityOf(id_) : 0; }
bool NetworkObject::HasStateAuthority() const { return runner_ && StateAuthority() == runner_->LocalPlayer(); }

void NetworkObject::OnDestroyed() {
    if (runner_) runner_->Withdraw(*this);
}

void NetworkObject::Attach(NetworkRunner& runner, NetworkId id, std::string key) {
    runner_ = runner;
    id_ = id;
    key_ = std::move(key);
    behaviours_ = GetObject().GetAllInChildren<NetworkBehaviour>(Inactive::Include);
    // Behaviours under a nested network object belong to that one.
    std::erase_if(behaviours_, [this](const Ref<NetworkBehaviour>& behaviour) {
        return behaviour->GetObject().GetInParents<NetworkObject>().Get() != this;
    });

    if (behaviours_.size() > wire::LongestList)
        throw InvalidOperationException(GetObject().Name() + " has too many behaviours");
    slots_.clear();
    for (std::size_t position = 0; position < behaviours_.size(); ++position) {
        const auto& behaviour = behaviours_[position];
        behaviour->object_ = *this;
        behaviour->position_ = std::uint8_t(position);
        // Slots are numbered through all behaviours: with two and three properties they get 0 to 1
        // and 2 to 4.
        for (Replicated* slot : behaviour->replicated_) slots_.push_back({behaviour, slot});
    }
}

void NetworkObject::Announce() {
    // Settled before anyone is told, so the values an object starts with do not count as changes.
    for (const auto& [behaviour, slot] : slots_) slot->Settle();
    for (const auto& behaviour : behaviours_) {
        // Checked each time, because an earlier behaviour's Spawned may have removed this one or
        // ended the session.
        if (behaviour && runner_) Guarded([&] { behaviour->Spawned(); });
    }
    if (runner_) runner_->objectSpawned_.OnNext(*this);
}

void NetworkObject::Detach() {
    for (const auto& behaviour : behaviours_) {
        if (behaviour) Guarded([&] { behaviour->Despawned(); });
    }
    // Cleared last, so that Despawned can still reach the runner.
    runner_ = nullptr;
}

void NetworkObject::Load(const std::vector<wire::Slot>& slots, std::optional<wire::Milliseconds> time) {
    for (const auto& [index, value] : slots) {
        // Caught for each slot, so one bad value does not cost the others. A removed behaviour
        // keeps its slots, and values for them are skipped.
        try {
            if (index >= slots_.size()) throw wire::MalformedMessage("There is no such property");
            if (slots_[index].behaviour) slots_[index].member->Load(value, time);
        } catch (const wire::MalformedMessage& error) {
            Log::Warning("A peer's value for {} was ignored: {}", GetObject().Name(), error.what());
        }
    }
}

NetworkRunner& NetworkBehaviour::Runner() const { return *object_->Runner(); }

void NetworkedBase::RequireSpawned() const {
    // Detach leaves object_ set, so a property can still be read after a despawn.
    if (behaviour_.object_) return;
    throw InvalidOperationException(TypeName(typeid(behaviour_)) + " used a networked property before it was spawned");
}

bool NetworkedBase::MayWrite() {
    RequireSpawned();
    if (behaviour_.HasStateAuthority()) return touched_ = unsent_ = true;
    if (behaviour_.IsSpawned()) Log::Warning("{} wrote a property without authority", TypeName(typeid(behaviour_)));
    return false;
}

Replicated::Delivery NetworkedBase::TakeNews(bool) {
    if (!std::exchange(unsent_, false)) return Delivery::None;
    // Writing the value it holds costs nothing, so a behaviour may do that every frame.
    auto now = Save();
    // Compares with what was last sent: going from 5 to 6 and back to 5 within a frame sends
    // nothing.
    return std::exchange(sent_, now) == now ? Delivery::None : Delivery::Reliable;
}

void NetworkedBase::Present() {
    if (!std::exchange(touched_, false)) return;
    auto now = Save();
    // Keeps sent_ at the authority's value, so that if authority passes to this peer, its first
    // write is compared with what the others hold.
    if (!behaviour_.HasStateAuthority()) sent_ = now;
    // presented_ is updated before the callback runs, so a write made inside it is presented in
    // the next frame.
    if (std::exchange(presented_, now) != now && onChanged_) Guarded(onChanged_);
}

}  // namespace velmora::net
