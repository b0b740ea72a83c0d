#pragma once

#include "passengers/behaviour/reaction_states.h"

// From the back of the queue to the desk.
namespace velmora::passengers {

/// Waits to be given a spot.
class PassengerSpawnState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerSpawnState";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
};

/// Walks up the queue, spot by spot, to his own.
class PassengerWalkState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerWalkState";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
    Task<> Walk(PassengerPosition position);

    Spots visited_;
};

/// Stands in the queue.
class PassengerWaitingState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerWaitingState";
    using PassengerState::PassengerState;

    void SetComingFromScared() { comingFromScared_ = true; }

private:
    void OnEnter() override;
    void OnExit() override { comingFromScared_ = false; }

    bool comingFromScared_ = false;
};

/// Greets the officer.
class PassengerWaveState final : public PassengerReactionState {
public:
    static constexpr auto Name = "PassengerWaveState";
    explicit PassengerWaveState(const StateContext& context);

private:
    void OnEnter() override;
    void OnExit() override;

    /// A stamp ends it, while the greeting goes on.
    CompositeDisposable listening_;
};

/// Stands at the desk, and answers to whatever is used on him until he has his verdict.
class PassengerIdleState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerIdleState";
    using PassengerState::PassengerState;

    /// From now on he always stands this way.
    void SetAnimationIndex(int animationIndex) { fixedAnimationIndex_ = animationIndex; }

private:
    void OnEnter() override;
    void OnExit() override { view_.EnableInteractions(false); }
    void TakePose(bool isBeingScanned);

    std::optional<int> fixedAnimationIndex_;
    int rejectionCount_ = 0;
};

/// Turns down what he is offered.
class PassengerRejectState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerRejectState";
    using PassengerState::PassengerState;

    void SetUpWith(std::string audioMoment, std::string expressionTrigger);

private:
    void OnEnter() override;
    void OnExit() override { view_.SetExpression(expressions::Normal); }

    std::string audioMoment_;
    std::string expressionTrigger_ = expressions::Angry;
};

}  // namespace velmora::passengers
