#pragma once

#include "engine/scene/ref.h"
#include "round/states/game_state.h"

// The bomb tutorial: a passenger with a bomb in his suitcase, a terrorist who pulls one out, and an honest traveller.
// The radio talks the player through, the stamps come one at a time, and the wave clock stands still.
namespace velmora::round {

class IFTUERadioView;

/// What the first two lessons share: the radio answers the bomb, and the lesson ends a while after it.
class SentrovaFTUEBombLessonState : public GameState {
public:
    SentrovaFTUEBombLessonState(IGameStateController& controller, Ref<IFTUERadioView> radio)
        : GameState(controller), radio_(radio) {}

protected:
    /// `onStart` is the radio's line when the bomb starts.
    template <class Next>
    void Teach(void (IFTUERadioView::*onStart)()) {
        FollowBomb(onStart, [this] { TransitionTo<Next>(); });
    }
    IFTUERadioView& Radio() const { return *radio_; }

private:
    void FollowBomb(void (IFTUERadioView::*onStart)(), std::function<void()> next);
    void OnExit() override;

    Ref<IFTUERadioView> radio_;
    bool isCracked_ = false;
    bool isDefused_ = false;
};

/// Find the bomb in the luggage and defuse it. No stamp works.
class SentrovaFTUEFirstPassengerState final : public SentrovaFTUEBombLessonState {
public:
    using SentrovaFTUEBombLessonState::SentrovaFTUEBombLessonState;

private:
    void OnEnter() override;
};

/// Deny the terrorist, take his bomb and defuse it. Only the deny stamp works.
class SentrovaFTUESecondPassengerState final : public SentrovaFTUEBombLessonState {
public:
    using SentrovaFTUEBombLessonState::SentrovaFTUEBombLessonState;

private:
    void OnEnter() override;
};

/// Let the traveller whose suitcase holds only food through. Only the approve stamp works.
class SentrovaFTUEThirdPassengerState final : public GameState {
public:
    SentrovaFTUEThirdPassengerState(IGameStateController& controller, Ref<IFTUERadioView> radio)
        : GameState(controller), radio_(radio) {}

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<IFTUERadioView> radio_;
};

}  // namespace velmora::round
