#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "round/states/game_state.h"

namespace velmora::round {

class FTUERadioView;
class IExplodingWindowsView;
class ScreenView;

/// The loop of single play: it owns the states of a round, one of which is current, and feeds them the frame's time.
class GameStateController final : public Component, public IGameStateController {
public:
    Ref<ScreenView> screenView;
    Ref<IExplodingWindowsView> explodingWindowsView;
    /// Only the bomb mode has one.
    Ref<FTUERadioView> radioView;

    Observable<Seconds> OnTimePassed() const override { return onTimePassed_; }
    void TurnScreenOn(std::string_view screenName) override;

    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(currentState_) != nullptr;
    }

private:
    void Update() override;
    void OnDestroyed() override;
    void Enter(std::type_index state) override;
    void BuildStates();

    template <class State, class... Args>
    void AddState(Args... args) {
        states_[typeid(State)] = std::make_unique<State>(*this, args...);
    }

    std::map<std::type_index, std::unique_ptr<GameState>> states_;
    GameState* currentState_ = nullptr;
    Subject<Seconds> onTimePassed_;
};

}  // namespace velmora::round
