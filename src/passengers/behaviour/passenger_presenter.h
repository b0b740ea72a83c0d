#pragma once

#include "passengers/behaviour/state_machine.h"
#include "round/api/bingo.h"

namespace velmora::passengers {

/// The mind of one passenger: it equips him, tells his behaviour where to stand, and decides how he takes his verdict.
class PassengerPresenter {
public:
    explicit PassengerPresenter(IPassengerView& view) : view_(view) {}

    /// Once his body is assembled.
    void Init();
    void OnDestroy();

    void OnUpdateSpotTo(PassengerPosition position);
    void ReceiveEvaluation(bool accepted);
    void LeaveToDetentionRoom();
    void OnAnimationFinished(std::string_view animationName) { stateMachine_.OnAnimationFinished(animationName); }

    /// Whether a square of the bingo card was marked on him.
    bool BingoMarked() const { return bingoMarked_; }
    PassengerStateMachine& StateMachine() { return stateMachine_; }

private:
    bool IsTarget(const round::BingoTarget& target) const;

    IPassengerView& view_;
    ReactiveProperty<PassengerPosition> position_;
    PassengerStateMachine stateMachine_;
    bool bingoMarked_ = false;
    CompositeDisposable subscriptions_;
};

}  // namespace velmora::passengers
