#pragma once

#include "passengers/behaviour/state_machine.h"

// How the passenger at the desk takes what is used on him.
namespace velmora::passengers {

/// Ends in the idle state, unless it was told otherwise.
class PassengerReturningState : public PassengerState, public IStateWithReturnState {
public:
    using PassengerState::PassengerState;

    void SetReturnState(std::string state) override { returnState_ = std::move(state); }

protected:
    void Return() { machine_.SetState(std::string(returnState_)); }

private:
    std::string returnState_ = "PassengerIdleState";
};

struct TimedReaction {
    std::string_view trigger;
    Seconds duration;
    std::string_view expression;
    /// Empty for a silent one.
    std::string_view voiceMoment;
    bool isVoiceUnique = false;
};

/// An animation, a face and perhaps a line, for a fixed time.
class PassengerReactionState : public PassengerReturningState {
public:
    PassengerReactionState(const StateContext& context, TimedReaction reaction)
        : PassengerReturningState(context), reaction_(reaction) {}

protected:
    void OnEnter() override;
    void OnExit() override { view_.SetExpression(expressions::Normal); }

private:
    TimedReaction reaction_;
};

struct HeldReaction {
    std::string_view trigger;
    std::string_view expression;
    /// The item's interaction request that ends it.
    std::string_view release;
    std::string_view releaseTrigger;
    std::string_view releaseExpression = expressions::Normal;
};

/// Lasts until the officer lets go of the item.
class PassengerReactionCancelledByItemState final : public PassengerReturningState {
public:
    PassengerReactionCancelledByItemState(const StateContext& context, HeldReaction reaction)
        : PassengerReturningState(context), reaction_(reaction) {}

private:
    void OnEnter() override;
    void OnExit() override { view_.SetExpression(expressions::Normal); }
    void Release();

    HeldReaction reaction_;
};

/// Suffers for a while, falls over, and is done when he is up again.
class PassengerKnockOutState : public PassengerReturningState {
public:
    using PassengerReturningState::PassengerReturningState;

protected:
    void FallAfter(Seconds suffering);
};

class PassengerTaserState final : public PassengerKnockOutState {
public:
    static constexpr auto Name = "PassengerTaserState";
    using PassengerKnockOutState::PassengerKnockOutState;

private:
    void OnEnter() override;
};

class PassengerBurntState final : public PassengerKnockOutState {
public:
    static constexpr auto Name = "PassengerBurntState";
    using PassengerKnockOutState::PassengerKnockOutState;

private:
    void OnEnter() override;
    void OnExit() override;
};

/// His head shrinks.
class PassengerWoodooState final : public PassengerReturningState {
public:
    static constexpr auto Name = "PassengerWoodooState";
    using PassengerReturningState::PassengerReturningState;

private:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace velmora::passengers
