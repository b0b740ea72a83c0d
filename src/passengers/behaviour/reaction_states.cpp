/*
 * Plays out what an item does to the passenger at the desk, then hands him on to the state that
 * was set as the return state, by default PassengerIdleState. The reactions differ in what ends
 * them: a timer, the release of the item, or his getting up after a fall. Faces and body changes
 * are undone in OnExit, so they are also undone when another state cuts the reaction short.
 */
#include "passengers/behaviour/reaction_states.h"

#include "items/api/passenger_items.h"
#include "passengers/behaviour/line_states.h"

namespace velmora::passengers {
namespace {

constexpr auto ReleaseTime = 1s;
/// The pose in which the release animations end.
constexpr int CalmIdleAnimation = 3;

constexpr auto TimeElectrocution = 2s;
constexpr auto TimeBurnt = 3s;
constexpr auto TimeWoodoo = 3s;

}  // namespace

void PassengerReactionState::OnEnter() {
    view_.SetAnimatorTrigger(reaction_.trigger);
    view_.SetExpression(reaction_.expression);
    if (!reaction_.voiceMoment.empty()) Say(std::string(reaction_.voiceMoment), reaction_.isVoiceUnique);
    After(reaction_.duration, [this] { Return(); });
}

void PassengerReactionCancelledByItemState::OnEnter() {
    view_.SetAnimatorTrigger(reaction_.trigger);
    view_.SetExpression(reaction_.expression);
    // Requests of other types are passed over, and no timer runs, so he holds the pose until the
    // matching one comes.
    items::PassengerItemsProvider::ItemPassengerInteractionRequest()
        .First([this](const auto& request) { return request.type == reaction_.release; })
        .Subscribe(visit_, [this] { Release(); });
}

void PassengerReactionCancelledByItemState::Release() {
    view_.SetAnimatorTrigger(reaction_.releaseTrigger);
    view_.SetExpression(reaction_.releaseExpression);
    After(ReleaseTime, [this] {
        // Told before Return, so that the idle state carries on from the pose the release ends in.
        // It lasts: from then on his resting pose is no longer random.
        machine_.GetState<PassengerIdleState>().SetAnimationIndex(CalmIdleAnimation);
        Return();
    });
}

void PassengerKnockOutState::FallAfter(Seconds suffering) {
    // The wake-up ends the state, not the timer: a tasered passenger suffers for 2 s, falls, and
    // returns only when he is up.
    view_.OnPassengerWakeUp().Subscribe(visit_, [this] { Return(); });
    After(suffering, [this] {
        // Needed because PassengerWaveState and PassengerIdleState switch interactions off as he
        // leaves them.
        view_.EnableInteractions(true);
        view_.FallDownAndWakeUp();
    });
}

void PassengerTaserState::OnEnter() {
    Say("electrocution");
    view_.SetAnimatorTrigger("electrocution");
    FallAfter(TimeElectrocution);
}

void PassengerBurntState::OnEnter() {
    Say("suffers");
    view_.SetAnimatorTrigger(animations::Burning);
    view_.SetExpression(expressions::EyesClosed);
    view_.SetBurnt();
    FallAfter(TimeBurnt);
}

void PassengerBurntState::OnExit() {
    view_.SetExpression(expressions::Normal);
    view_.RemoveBurnt();
}

void PassengerWoodooState::OnEnter() {
    view_.SetExpression(expressions::Annoying);
    view_.ReduceHeadSize();
    Say("shrinkedhead");
    After(TimeWoodoo, [this] { Return(); });
}

void PassengerWoodooState::OnExit() {
    view_.SetExpression(expressions::Normal);
    view_.RestoreHeadSize();
}

}  // namespace velmora::passengers
