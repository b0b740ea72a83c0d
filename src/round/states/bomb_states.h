#pragma once

#include "round/states/game_state.h"

// The states of a wave with a live bomb, and of the run that a bomb ends.
namespace velmora::round {

/// A bomb ticks: the wave clock runs faster and neither stamp works. It lasts until the bomb is dealt with and the next
/// passenger has come up, until the wave ends, or until the bomb goes off.
class BombMiniGameState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
    void OnExit() override;

    float speedMultiplier_ = 1;
    bool isCracked_ = false;
    bool isDefused_ = false;
    bool hasExploded_ = false;
};

/// Blackout, the news of the disaster, and the bomb mode's scene afresh.
class BombExplodedState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;

    /// No exit releases it: the scene reload ends it.
    CompositeDisposable disposables_;
};

}  // namespace velmora::round
