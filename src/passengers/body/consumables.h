#pragma once

#include "engine/assets/assets.h"
#include "engine/render/particles.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/item_types.h"

namespace velmora {
class Hand;
}

namespace velmora::items {
class PassengerItem;
}

namespace velmora::passengers {

struct ConsumeEvent {
    /// It was only a bite: the item stays.
    bool keep = false;
};

class IConsumeTrigger {
public:
    virtual ~IConsumeTrigger() = default;
    /// Passengers can reject an item for no reason; the dog cannot.
    virtual bool CanConsume(items::PassengerItemCategory category, bool canReject) const = 0;
    virtual void Consume() = 0;
};

/// Beside a PassengerItem that can be offered to eat. Half of them are to no passenger's taste.
class ConsumeTrigger : public Component, public IConsumeTrigger {
public:
    /// How long it must have been about before it can be eaten.
    Seconds cooldown = 2s;
    /// What a passenger says when he refuses it.
    std::string audioMoment;
    bool keepOnConsume = false;
    // All three optional.
    Ref<Object> visuals;
    Ref<ParticleSystem> particles;
    Ref<foundation::LocalizedAudioResource> audioResource;

    bool CanConsume(items::PassengerItemCategory category, bool canReject) const override;
    void Consume() override;
    Observable<ConsumeEvent> OnConsume() const { return onConsume_; }
    /// Its crumbs are flying: it is gone already, and offered again it is neither eaten nor refused.
    bool IsBeingEaten() const { return isEaten_; }

private:
    void OnCreated() override;
    void Update() override { activeTime_ += Time::Delta(); }
    virtual void DoConsume() {}
    void Vanish();

    Ref<items::PassengerItem> passengerItem_;
    Seconds activeTime_{};
    bool shouldBeRejected_ = false;
    bool isEaten_ = false;
    Subject<ConsumeEvent> onConsume_;
};

/// Leaves something in the hand that fed it: a core, a peel.
class ConsumeWithReplaceTrigger final : public ConsumeTrigger {
public:
    std::vector<ObjectTemplate> replacePrefabs;
    /// How far the grab buttons of the left and right hand are pressed. Unset, each hand's own grip.
    std::optional<ReactiveProperty<float>> leftInput;
    std::optional<ReactiveProperty<float>> rightInput;

private:
    void DoConsume() override;
    void OnDestroyed() override;
    /// The hand that is to hold the leftover, if any.
    Ref<Hand> Feeder() const;

    Ref<Object> consumablePart_;
};

/// The eating effects in an item's template, for other players' copies to play.
class ConsumeEffectsMarker final : public Component {
public:
    Ref<ParticleSystem> particles;
    Ref<foundation::LocalizedAudioResource> audioResource;
};

/// The space before a passenger's mouth.
class PassengerConsumeArea final : public Component {
public:
    /// He eats it, or says why not.
    void AttemptToConsume(ConsumeTrigger& trigger);

private:
    void OnCreated() override;
};

/// A special character's own things go with him, wherever they are by then.
class DisposeEccentricPassengerItems final : public Component {
public:
    std::vector<Ref<items::PassengerItem>> passengerItems;

private:
    void Start() override;
};

}  // namespace velmora::passengers
