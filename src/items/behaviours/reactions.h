#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "items/api/item_events.h"
#include "items/grab/grab_item_action.h"

// The small pieces that an item's template is put together from. Each turns one thing done with it into one effect.
namespace velmora::items {

/// Follows an item's controller.
class ControllerReaction : public Component {
public:
    /// May be left empty on a copy that is given its controller later.
    Ref<IItemController> controller;

    virtual void AddItemController(const IItemController& itemController) = 0;

private:
    void OnCreated() override {
        if (controller) AddItemController(*controller);
    }
};

/// Does its thing a while after each of its cues.
class DelayedReaction : public ControllerReaction {
public:
    Seconds delayInSeconds{};

    void AddItemController(const IItemController& itemController) final;

private:
    virtual Observable<bool> Cues(const IItemController& itemController) const = 0;
    virtual void React() = 0;
};

class ItemRequestPassengerState : public DelayedReaction {
public:
    std::string state;

private:
    void React() override;
};

class ItemRequestPassengerStateOnActivated final : public ItemRequestPassengerState {
    Observable<bool> Cues(const IItemController& item) const override { return item.Activated().WhereTrue(); }
};

class ItemRequestPassengerStateOnSelected final : public ItemRequestPassengerState {
    Observable<bool> Cues(const IItemController& item) const override { return item.Selected().WhereTrue(); }
};

/// Also once at the start, when it is not held either.
class ItemRequestPassengerInteractionOnRelease final : public DelayedReaction {
public:
    std::string interaction;

private:
    Observable<bool> Cues(const IItemController& item) const override;
    void React() override;
};

class ItemPlayParticle : public DelayedReaction {
public:
    Ref<ParticleSystem> particle;

private:
    void React() override { particle->Play(); }
};

class ItemPlayParticleOnActivated final : public ItemPlayParticle {
    Observable<bool> Cues(const IItemController& item) const override { return item.Activated().WhereTrue(); }
};

/// At the start, at each grab and at each release.
class ItemPlayParticleOnGrabbed final : public ItemPlayParticle {
    Observable<bool> Cues(const IItemController& item) const override { return item.Selected(); }
};

class ItemPlayParticleWhileActivateHold final : public ControllerReaction {
public:
    Ref<ParticleSystem> particle;

    void AddItemController(const IItemController& itemController) override;
};

/// Whenever a passenger comes into its trigger.
class RequestPassengerStateOnTriggerEnter final : public Component {
public:
    std::string state = PassengerStateNames::Burnt;

private:
    void OnCreated() override;
};

/// Hurts the passenger it strikes.
class HurtItem final : public Component {
    void OnCreated() override;
};

/// Has the passenger remark on the item.
class RequestVoiceOnGrabPassengerItem final : public GrabTransformer {
public:
    std::string itemName;

    void OnGrab(GrabInteractable&) override;
};

class ReproduceSoundOnGrab final : public GrabTransformer {
public:
    Ref<AudioSource> audioSource;
    AudioClipPtr clip;

    void OnGrab(GrabInteractable&) override { audioSource->PlayOneShot(clip); }
};

/// For an item that is fixed in its place until it has been taken.
class SetNotKinematicOnRelease final : public GrabTransformer {
public:
    Ref<BasePassengerItem> passengerItem;

    void OnDrop(GrabInteractable&) override { passengerItem->SetKinematicAs(false); }
};

class HighlightUntilGrabbed : public Component, public IHighlightUntilGrabbed {
public:
    Ref<IItemController> controller;

private:
    void Start() override { HighlightUntilGrabbedPresenter::With(*this, *this, *controller); }
};

class OutlineUntilGrabbed final : public HighlightUntilGrabbed {
public:
    Outline outline;
    Ref<Renderer> target;

    void Highlight() override { target->outline = outline; }
    void Unhighlight() override;
};

class PlayParticleUntilGrabbed final : public HighlightUntilGrabbed {
public:
    Ref<ParticleSystem> particles;

    void Highlight() override { particles->Play(); }
    void Unhighlight() override { particles->Stop(); }
};

}  // namespace velmora::items
