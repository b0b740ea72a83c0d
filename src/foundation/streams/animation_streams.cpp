/*
 * Turns clip players and animators into streams and tasks that end when an animation does. Clips
 * are followed by the end signal of an ObservableAnimationTrigger or by a timer of the clip's
 * length. Animators are followed by polling a layer each frame, or by comparing successive state
 * updates in OnStateComplete. Two components at the end set animator parameters from contacts and
 * from a timer.
 */
#include "foundation/streams/animation_streams.h"

#include "engine/physics/contacts.h"

namespace velmora::foundation {
namespace {

constexpr float NearlyOver = 0.95f;

// During a transition this is false even if the current state's name matches. With an empty list
// of states it is always false.
bool IsSettledIn(const Animator& animator, const AnimatorStates& states, int layer) {
    return std::ranges::count(states, animator.CurrentState(layer).name) > 0 && !animator.IsInTransition(layer);
}

}  // namespace

void ObservableAnimationTrigger::OnCreated() {
    if (const auto player = GetObject().Get<ClipPlayer>()) player->OnClipEnd().Subscribe(*this, [this] { RxEnd(); });
}

Observable<Unit> PlayAsObservable(ClipPlayer& source, std::string clipName) {
    // A missing clip counts as finished at once, so a chain goes on; WaitForAnimationDuration
    // throws instead.
    if (clipName.empty() || !source.FindClip(clipName)) return rx::Return();
    return rx::Defer(
        [player = Ref(source), trigger = Ref(source.GetObject().GetOrAdd<ObservableAnimationTrigger>()), clipName] {
            // Subscription may come long after the call, when the object may be gone; the stream
            // then completes without a value.
            if (!player || !trigger) return rx::Empty<Unit>();
            player->Stop();
            player->Play(clipName);
            return trigger->OnAnimationEnd();
        });
}

Observable<Unit> WaitForAnimationDuration(const ClipPlayer& animation, std::string_view clipName) {
    const auto clip = animation.FindClip(clipName);
    if (!clip) throw KeyNotFoundException(fmt::format("{} has no clip \"{}\"", animation.GetObject().Path(), clipName));
    return rx::Timer(clip->length);
}

Observable<Unit> PlayAndWaitToFinish(ClipPlayer& animation, std::string clipName) {
    return WaitForAnimationDuration(animation, clipName).DoOnSubscribe([player = Ref(animation), clipName] {
        player->Play(clipName);
    });
}

Task<> WaitUntilAnimationIsPlayed(Ref<Animator> animator, AnimatorStates states, int layerIndex) {
    // A frame passes before the first check, so a trigger set just before the call has time to
    // act. An animator destroyed meanwhile also ends the wait.
    do {
        co_await rx::NextFrame();
    } while (animator && !IsSettledIn(*animator, states, layerIndex));
}

Task<> WaitUntilAnimationEnds(Ref<Animator> animator, AnimatorStates states, int layerIndex) {
    co_await WaitUntilAnimationIsPlayed(animator, states, layerIndex);
    // Ends when the animator is gone, the state is left, a transition starts or progress passes
    // NearlyOver: at 0.95 it waits on, at 0.96 it ends.
    while (animator && IsSettledIn(*animator, states, layerIndex) &&
           animator->CurrentState(layerIndex).normalizedTime <= NearlyOver) {
        co_await rx::NextFrame();
    }
}

Observable<Unit> WaitUntilAnimationIsPlayedObservable(Ref<Animator> animator, AnimatorStates states, int layerIndex) {
    return rx::FromTask([=] { return WaitUntilAnimationIsPlayed(animator, states, layerIndex); });
}

Observable<Unit> WaitUntilAnimationEndsObservable(Ref<Animator> animator, AnimatorStates states, int layerIndex) {
    return rx::FromTask([=] { return WaitUntilAnimationEnds(animator, states, layerIndex); });
}

bool InStateName(const AnimatorStateInfo& state, const std::optional<std::string>& targetStateName) {
    return !targetStateName || state.IsName(*targetStateName);
}

bool StateHasChanged(const AnimatorStateInfo& previous, const AnimatorStateInfo& current,
                     const std::optional<std::string>& targetStateName) {
    // Without a target name InStateName is true for both states, so this is false and completion
    // rests on the other two tests.
    return InStateName(previous, targetStateName) && !InStateName(current, targetStateName);
}

bool StateHasLooped(const AnimatorStateInfo& current, float lastNormalizedTime) {
    return current.normalizedTime < lastNormalizedTime;
}

bool StateHasCompleted(const AnimatorStateInfo& current, float normalizedTimeToConsiderComplete) {
    return current.normalizedTime >= normalizedTimeToConsiderComplete;
}

Observable<Unit> OnStateComplete(const Animator& animator, std::optional<std::string> targetStateName,
                                 float normalizedTimeToConsiderComplete) {
    const auto isComplete = [=, lastNormalizedTime = 0.0f](const auto& updates) mutable {
        const auto& [previous, current] = updates;
        // Keeps the highest time so far. With a threshold of 0.9, updates of 0.2, 0.6 and 0.1
        // complete at 0.1, which is below 0.6 and so counts as a loop.
        lastNormalizedTime = std::max(lastNormalizedTime, current.normalizedTime);
        return StateHasChanged(previous, current, targetStateName) || StateHasLooped(current, lastNormalizedTime) ||
               StateHasCompleted(current, normalizedTimeToConsiderComplete);
    };
    // Layer 0 is filtered out before pairing, so that a pair does not mix layers. The first update
    // alone cannot complete the stream, since Pairwise needs two.
    return animator.OnStateUpdate()
        .Where([](const AnimatorStateInfo& state) { return state.layer == 0; })
        .Pairwise()
        .Where(isComplete)
        .Take(1)
        .AsUnit();
}

Observable<Unit> SetTriggerAndAwaitCompletion(Animator& animator, std::string trigger, float timeToConsiderComplete,
                                              std::optional<std::string> targetStateName) {
    // The trigger is set on subscription; calling this without subscribing leaves the animator
    // alone.
    return OnStateComplete(animator, std::move(targetStateName), timeToConsiderComplete)
        .DoOnSubscribe([target = Ref(animator), trigger] { target->SetTrigger(trigger); });
}

void SetAnimatorBoolOnTriggerEnter::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this] { animator->SetBool(parameterName, true); });
    Contacts::Of(*this).triggerExited.Subscribe(*this, [this] { animator->SetBool(parameterName, false); });
}

void SetAnimatorTriggerInterval::OnEnabled() {
    rx::Interval(interval).Subscribe(ticks_, [this] { animator->SetTrigger(parameterName); });
}

}  // namespace velmora::foundation
