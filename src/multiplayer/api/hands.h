#pragma once

#include "engine/animation/animator.h"
#include "engine/interaction/hand.h"

// How a player's fingers are held, for his own hand models and for those that the others see.
namespace velmora::multiplayer {

struct HandState {
    /// The middle, ring and little fingers close with the grip.
    bool mrp = false;
    bool index = false;
    bool thumb = false;

    bool operator==(const HandState&) const = default;
};

class IHandStateProvider {
public:
    virtual ~IHandStateProvider() = default;

    virtual ReactiveProperty<HandState> LeftHand() const = 0;
    virtual ReactiveProperty<HandState> RightHand() const = 0;
};

/// Poses a hand model as the provider above it says. Without one it does nothing.
class HandStateAnimator final : public Component {
public:
    HandSide hand = HandSide::Left;
    Ref<Animator> animator;

private:
    void Start() override;
};

}  // namespace velmora::multiplayer
