#pragma once

#include "engine/input/input_action.h"
#include "multiplayer/api/hands.h"

namespace velmora::commerce {

/// How the player holds the fingers of his own hands, for the hand models below it and for his replica. Each hand's
/// grip closes the middle, ring and little fingers, its trigger the index and its primary button the thumb.
class LocalHandStateController final : public Component, public multiplayer::IHandStateProvider {
public:
    InputAction leftControllerActionGrip;
    InputAction leftControllerActionTrigger;
    InputAction leftControllerActionPrimary;
    InputAction rightControllerActionGrip;
    InputAction rightControllerActionTrigger;
    InputAction rightControllerActionPrimary;

    ReactiveProperty<multiplayer::HandState> LeftHand() const override { return left_; }
    ReactiveProperty<multiplayer::HandState> RightHand() const override { return right_; }

private:
    void Start() override;
    void OnDestroyed() override { registrations_.Dispose(); }

    ReactiveProperty<multiplayer::HandState> left_;
    ReactiveProperty<multiplayer::HandState> right_;
    CompositeDisposable registrations_;
};

}  // namespace velmora::commerce
