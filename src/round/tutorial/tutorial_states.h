#pragma once

#include "round/states/game_state.h"

// The training wave: one state a passenger, each allowing only what its lesson needs. The wave clock stands still.
namespace velmora::round {

/// A lesson lasts until its passenger has left.
class FTUEPassengerState : public GameState {
public:
    using GameState::GameState;

protected:
    template <class Next>
    void Teach(std::string_view screenName) {
        TransitionOn<Next>(OnPassengerEvaluated());
        TurnScreenOn(screenName);
    }

private:
    static Observable<Unit> OnPassengerEvaluated();
};

/// Find what is in his pockets with the wand.
class FTUEFirstPassengerState final : public FTUEPassengerState {
public:
    using FTUEPassengerState::FTUEPassengerState;

private:
    void OnEnter() override;
    void OnExit() override;
};

/// Search his luggage.
class FTUESecondPassengerState final : public FTUEPassengerState {
public:
    using FTUEPassengerState::FTUEPassengerState;

private:
    void OnEnter() override;
};

/// Spot a wanted face, and deal with someone who will not leave.
class FTUEThirdPassengerState final : public FTUEPassengerState {
public:
    using FTUEPassengerState::FTUEPassengerState;

private:
    void OnEnter() override;
};

/// Let an honest traveller through.
class FTUEFourthPassengerState final : public FTUEPassengerState {
public:
    using FTUEPassengerState::FTUEPassengerState;

private:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace velmora::round
