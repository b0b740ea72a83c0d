#pragma once

#include "engine/net/network_object.h"
#include "foundation/audio/interaction_sounds.h"
#include "items/api/item_controller.h"

// How the other players of a match learn what the player who handles an item does with it: whether he holds it,
// pulls its trigger or sets off its signals. Effects on an item's copy read these as they would a hand's.
namespace velmora::items {

/// A copy's controller, fed on its authority by the real item's controllers and read on every peer.
class MultiplayerItemController : public net::NetworkBehaviour, public IItemController {
public:
    /// On the authority, once spawned. A copy may follow several controllers of one item.
    virtual void AddItemController(const IItemController& controller);

protected:
    virtual void OnSelect(bool value) = 0;
    virtual void OnActivate(bool value) = 0;
    virtual void OnCode(std::uint8_t value) = 0;
};

/// Shares the values as state, so a player who comes later sees an item that is held as held.
class NetworkedItemController final : public MultiplayerItemController {
public:
    ReactiveProperty<bool> Selected() const override { return selected_; }
    ReactiveProperty<bool> Activated() const override { return activated_; }
    /// Hands over the last code seen, or 0.
    Observable<std::uint8_t> Code() const override { return code_; }

private:
    void OnSelect(bool value) override;
    void OnActivate(bool value) override;
    void OnCode(std::uint8_t value) override;
    void Spawned() override;

    void OnChangeSelection();
    void OnChangeActivation();
    void OnChangeCode();

    net::Networked<bool> Selection{*this, false, [this] { OnChangeSelection(); }};
    net::Networked<bool> Activation{*this, false, [this] { OnChangeActivation(); }};
    net::Networked<std::uint8_t> CodeNet{*this, 0, [this] { OnChangeCode(); }};

    ReactiveProperty<bool> selected_{false};
    ReactiveProperty<bool> activated_{false};
    ReactiveProperty<std::uint8_t> code_{0};
};

/// Shares each change as an event. Each copy's template chooses which of them the other players follow.
class RPCItemController final : public MultiplayerItemController {
public:
    bool controlSelection = false;
    bool controlDeselection = false;
    bool controlActivation = false;
    bool controlDeactivation = false;

    ReactiveProperty<bool> Selected() const override { return selected_; }
    ReactiveProperty<bool> Activated() const override { return activated_; }
    /// Only the codes that come after subscribing.
    Observable<std::uint8_t> Code() const override { return code_; }

private:
    void OnSelect(bool value) override { RPC_OnSelect(value); }
    void OnActivate(bool value) override { RPC_OnActivate(value); }
    void OnCode(std::uint8_t value) override { RPC_OnCode(value); }
    void OnDestroyed() override { code_.OnCompleted(); }

    /// What the authority says is told to the others even when it changes nothing.
    void Follow(const ReactiveProperty<bool>& property, bool value, bool takesTrue, bool takesFalse) const;

    net::RemoteCall<bool> RPC_OnSelect{
        *this, net::CallSources::StateAuthority, net::CallTargets::All,
        [this](bool value) { Follow(selected_, value, controlSelection, controlDeselection); }};
    net::RemoteCall<bool> RPC_OnActivate{
        *this, net::CallSources::StateAuthority, net::CallTargets::All,
        [this](bool value) { Follow(activated_, value, controlActivation, controlDeactivation); }};
    net::RemoteCall<std::uint8_t> RPC_OnCode{*this, net::CallSources::StateAuthority, net::CallTargets::All,
                                             [this](std::uint8_t value) {
                                                 if (!HasStateAuthority()) code_.OnNext(value);
                                             }};

    ReactiveProperty<bool> selected_{false};
    ReactiveProperty<bool> activated_{false};
    Subject<std::uint8_t> code_;
};

/// Plays an item's sounds for being taken, triggered and let go on the copy that the other players see.
class MultiplayerPropagatorAudioView final : public Component {
public:
    /// Followed from the start, when set.
    Ref<MultiplayerItemController> controller;
    foundation::SoundSequence onGrabList;
    foundation::SoundSequence onTriggerList;
    foundation::SoundSequence onReleaseTriggerList;
    foundation::SoundSequence onReleaseList;

    void FollowController(const IItemController& followed);

private:
    void OnEnabled() override;
    void OnDisabled() override { following_.Clear(); }

    foundation::SoundSequencePlayer player_;
    CompositeDisposable following_;
};

}  // namespace velmora::items
