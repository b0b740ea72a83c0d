#pragma once

#include "passengers/behaviour/state_machine.h"

// What a passenger does once he is judged.
namespace velmora::passengers {

/// He is on his way out and can no longer be knocked down. He is disposed where his walk ends.
class PassengerLeaveState : public PassengerState {
public:
    using PassengerState::PassengerState;

protected:
    void WalkOut(std::string_view trigger, const Observable<Unit>& walk);

private:
    void OnEnter() final;
    /// Leads to WalkOut.
    virtual void TakeLeave() = 0;
};

class PassengerLeaveToPlaneState final : public PassengerLeaveState {
public:
    static constexpr auto Name = "PassengerLeaveToPlaneState";
    using PassengerLeaveState::PassengerLeaveState;

private:
    void TakeLeave() override;
};

/// Protests, and then goes.
class PassengerLeaveToDetentionState final : public PassengerLeaveState {
public:
    static constexpr auto Name = "PassengerLeaveToDetentionState";
    using PassengerLeaveState::PassengerLeaveState;

    void SetShouldLeaveWithHandsUp(bool shouldLeaveWithHandsUp) { withHandsUp_ = shouldLeaveWithHandsUp; }

private:
    void TakeLeave() override;

    bool withHandsUp_ = false;
};

class PassengerLeaveToDetentionImmediatelyState final : public PassengerLeaveState {
public:
    static constexpr auto Name = "PassengerLeaveToDetentionImmediatelyState";
    using PassengerLeaveState::PassengerLeaveState;

    void SetAudioMoment(std::string moment) { moment_ = std::move(moment); }

private:
    void TakeLeave() override;

    std::string moment_ = "disapproved";
};

/// Denied, he stays where he is until he is knocked down or frightened.
class PassengerStubbornState final : public PassengerState {
public:
    static constexpr auto Name = "PassengerStubbornState";
    using PassengerState::PassengerState;

private:
    void OnEnter() override;
    void OnExit() override;
    void GiveIn(const std::string& reaction);
};

}  // namespace velmora::passengers
