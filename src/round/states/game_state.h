#pragma once

#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/reactive/observable.h"

namespace velmora::round {

/// What a state sees of the machine it runs in.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;

    /// Done before it returns, also when asked from within an entry step.
    template <class State>
    void TransitionTo() {
        Enter(typeid(State));
    }
    /// Each frame's step of game time.
    virtual Observable<Seconds> OnTimePassed() const = 0;
    virtual void TurnScreenOn(std::string_view screenName) = 0;

private:
    virtual void Enter(std::type_index state) = 0;
};

/// One stage of a single-play round. It does its work on entry, and whatever it starts ends with the visit.
class GameState {
public:
    explicit GameState(IGameStateController& controller) : controller_(controller) {}
    virtual ~GameState() = default;

    void OnEnterBase();
    void OnExitBase();
    /// Ends the visit without the exit step.
    void OnDestroy();

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

    Owner& Visit() { return *visit_; }
    void TurnScreenOn(std::string_view screenName) { controller_.TurnScreenOn(screenName); }
    Observable<Seconds> OnTimePassed() const { return controller_.OnTimePassed(); }
    /// Takes time off the wave clock, and finishes the wave when none is left.
    static void RunWaveClock(Seconds step);

    template <class State>
    void TransitionTo() {
        controller_.TransitionTo<State>();
    }
    template <class State, class T>
    void TransitionOn(const Observable<T>& cue) {
        cue.Subscribe(Visit(), [this] { TransitionTo<State>(); });
    }
    template <class State>
    void TransitionAfter(Seconds wait) {
        TransitionOn<State>(rx::Timer(wait));
    }

private:
    IGameStateController& controller_;
    std::optional<CompositeDisposable> visit_;
};

}  // namespace velmora::round
