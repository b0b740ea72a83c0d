#pragma once

#include "engine/scene/ref.h"
#include "round/states/game_state.h"

// The states of an ordinary round, in the order of a flight.
namespace velmora::round {

class IExplodingWindowsView;

/// Clears what the last run left in the shared services.
class InitializationState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Has the next wave built, and lets it queue up before the clock starts.
class SpawnNewWaveState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// The officer at work, against the wave clock.
class PassengersEvaluationState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Settles the wave.
class BoardingCloseState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// The plane leaves, to the music that the wave has earned.
class DispatchPlaneState final : public GameState {
public:
    DispatchPlaneState(IGameStateController& controller, Ref<IExplodingWindowsView> windows)
        : GameState(controller), windows_(windows) {}

private:
    void OnEnter() override;

    Ref<IExplodingWindowsView> windows_;
};

/// Says how the wave ended.
class WaveResultFeedbackState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Waits for the progression board to tell its story.
class WaveProgressionState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Shows the criminals who got aboard.
class DudivizaBreachState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Shows the innocents who were turned away.
class FlightMissedState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Shows the wave's points and the ranking.
class ShowLeaderboardState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Counts down to the next wave.
class NextFlightState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

/// Counts down to a new run, in a freshly loaded scene.
class GameOverState final : public GameState {
public:
    using GameState::GameState;

private:
    void OnEnter() override;
};

}  // namespace velmora::round
