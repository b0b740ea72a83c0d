#pragma once

#include "passengers/behaviour/passenger_constants.h"
#include "passengers/body/passenger_view.h"

namespace velmora::passengers {

class PassengerStateMachine;

/// Where the line wants a passenger to stand.
struct PassengerPosition {
    static constexpr int InspectionSpot = 0;

    /// -1 until he has one.
    int spot = -1;
    Spots walkSpots;

    bool operator==(const PassengerPosition&) const = default;
};

/// What every state of one passenger is made from.
struct StateContext {
    IPassengerView& view;
    PassengerStateMachine& machine;
    ReactiveProperty<PassengerPosition> position;
};

/// One thing that a passenger can be doing. A state keeps its fields from one visit to the next.
class PassengerState {
public:
    explicit PassengerState(const StateContext& context)
        : view_(context.view), machine_(context.machine), position_(context.position) {}
    virtual ~PassengerState() = default;

protected:
    const waves::PassengerData& Passenger() const { return *view_.PassengerData(); }
    /// Unless the state is left first.
    void After(Seconds delay, std::function<void()> action);
    /// Through whoever is at the desk.
    static void Say(std::string moment, bool unique = false);
    void SayOfBomb(std::string moment) { view_.OnBombAudioRequest().OnNext({std::move(moment)}); }
    /// Sets the trigger with one of its variants, which it draws and returns.
    int PlayAnyOf(int variants, std::string_view trigger);
    const char* WalkingTrigger() const;

    IPassengerView& view_;
    PassengerStateMachine& machine_;
    ReactiveProperty<PassengerPosition> position_;
    /// Owns the listenings and timers of one visit.
    CompositeDisposable visit_;
    /// Listenings that go on after a visit. They end when the machine is torn down.
    CompositeDisposable lasting_;

private:
    friend class PassengerStateMachine;

    virtual void OnEnter() = 0;
    virtual void OnExit() {}
    virtual void OnAnimationEvent(std::string_view /*animationName*/) {}
    virtual void OnUpdate() {}
};

/// A reaction, after which the passenger goes on with the state of this name.
class IStateWithReturnState {
public:
    virtual ~IStateWithReturnState() = default;
    virtual void SetReturnState(std::string state) = 0;
};

/// The behaviour of one passenger. A state's class gives its own name as `Name`; states can also be asked for by any
/// part of their key.
class PassengerStateMachine {
public:
    /// The key of the state whose class has this name.
    static std::string KeyOf(std::string_view className);

    /// Makes the states and enters the first.
    void Init(IPassengerView& view, ReactiveProperty<PassengerPosition> position);
    /// Forgets the states, without leaving the current one.
    void Clean();
    /// Leaves the current state. Safe to repeat.
    void OnDestroy();

    /// Enters the first state whose key contains `type`. Asking for the current one does nothing.
    void SetState(std::string_view type);
    template <class State>
    void SetState() {
        SetState(KeyOf(State::Name));
    }

    template <class State>
    State& GetState() const {
        return dynamic_cast<State&>(Require(KeyOf(State::Name)));
    }
    IStateWithReturnState& GetStateWithReturnState(std::string_view type) const;

    template <class State>
    bool IsInState() const {
        return dynamic_cast<State*>(currentState_) != nullptr;
    }
    /// Whether SetState would find the current state.
    bool IsInState(std::string_view type) const { return currentState_ && Find(type) == currentState_; }

    void OnUpdate();
    void OnAnimationFinished(std::string_view animationName);

private:
    /// In state_table.cpp.
    void CreateStates(const StateContext& context);
    template <class State>
    void Add(const StateContext& context) {
        states_.emplace_back(KeyOf(State::Name), std::make_unique<State>(context));
    }

    PassengerState* Find(std::string_view type) const;
    PassengerState& Require(std::string_view type) const;
    void ExitCurrentState();

    IPassengerView* view_ = nullptr;
    std::vector<std::pair<std::string, std::unique_ptr<PassengerState>>> states_;
    PassengerState* currentState_ = nullptr;
    bool isDestroyed_ = false;
};

}  // namespace velmora::passengers
