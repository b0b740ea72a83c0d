#pragma once

#include "passengers/behaviour/state_machine.h"

// A passenger's part in a bomb incident.
namespace velmora::passengers {

/// A denied terrorist pulls out his bomb, and holds on to it until he is knocked down or frightened.
class PassengerCarryBombState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerCarryBombState";
    static constexpr Seconds CarryBombSpawnDelay = 1500ms;
    /// He reaches for the bomb.
    static constexpr auto TriggerShowBomb = "bomb";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
    void OnExit() override;
    void ListenToIntimidation();
    void ReleaseBomb();

    CompositeDisposable bombGrabs_;
};

/// Hands up: a disarmed terrorist, or the one at the desk when a bomb turns up. He reacts to the bomb's end for as long
/// as he lives, also on his way to detention.
class PassengerArmsUpState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerArmsUpState";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
};

/// Waiting in line while a bomb is live.
class PassengerScaredState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerScaredState";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
    void ReturnToWaiting();
};

/// After an explosion, until the scene ends. In the bomb tutorial he only stands there.
class PassengerBurningState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerBurningState";
    static constexpr auto TriggerBurning = animations::Burning;
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
};

}  // namespace velmora::passengers
