#pragma once

#include "multiplayer/api/hands.h"

namespace velmora::commerce {

/// How the player holds the fingers of his own hands, for the hand models below it. Each hand's grip closes the
/// middle, ring and little fingers, its trigger the index and its primary button the thumb.
class LocalHandStateController final : public Component, public multiplayer::IHandStateProvider {
public:
    /// Their controls stand for the two controllers' grip, trigger and primary button.
    Ref<Hand> leftHand;
    Ref<Hand> rightHand;

    ReactiveProperty<multiplayer::HandState> LeftHand() const override { return left_; }
    ReactiveProperty<multiplayer::HandState> RightHand() const override { return right_; }

private:
    void Start() override;
    void OnDestroyed() override { following_.Dispose(); }

    ReactiveProperty<multiplayer::HandState> left_;
    ReactiveProperty<multiplayer::HandState> right_;
    CompositeDisposable following_;
};

}  // namespace velmora::commerce
