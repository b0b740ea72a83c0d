#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

// Waits on animations. Each emits once at the awaited moment and completes.
namespace velmora::foundation {

/// Tells the waits on the clip player of its object that a clip has reached its end. The player tells the end of
/// every clip, so no clip needs an end event of its own.
class ObservableAnimationTrigger final : public Component {
public:
    /// What a clip's end calls.
    void RxEnd() { subject_.OnNext({}); }
    /// The next end. It completes without a value when the object is destroyed first.
    Observable<Unit> OnAnimationEnd() const { return Observable<Unit>(subject_).Take(1); }

private:
    void OnCreated() override;
    void OnDestroyed() override { subject_.OnCompleted(); }

    Subject<> subject_;
};

/// Plays the clip from its start at each subscription. It emits at once when the player has no such clip, and
/// completes without a value when the player is destroyed first.
Observable<Unit> PlayAsObservable(ClipPlayer& source, std::string clipName);

/// An empty name stands for the default clip.
Observable<Unit> WaitForAnimationDuration(const ClipPlayer& animation, std::string_view clipName = "");
Observable<Unit> PlayAndWaitToFinish(ClipPlayer& animation, std::string clipName = "");

using AnimatorStates = std::vector<std::string>;

/// From the next frame on, until the layer has settled in one of the states, or the animator is gone.
Task<> WaitUntilAnimationIsPlayed(Ref<Animator> animator, AnimatorStates states, int layerIndex = 0);
/// And then until that state is nearly over or is being left.
Task<> WaitUntilAnimationEnds(Ref<Animator> animator, AnimatorStates states, int layerIndex = 0);
Observable<Unit> WaitUntilAnimationIsPlayedObservable(Ref<Animator> animator, AnimatorStates states,
                                                      int layerIndex = 0);
Observable<Unit> WaitUntilAnimationEndsObservable(Ref<Animator> animator, AnimatorStates states, int layerIndex = 0);

// The tests of a state update that end a wait for a state to complete. Without a name, any state is the target.
bool InStateName(const AnimatorStateInfo& state, const std::optional<std::string>& targetStateName);
bool StateHasChanged(const AnimatorStateInfo& previous, const AnimatorStateInfo& current,
                     const std::optional<std::string>& targetStateName);
bool StateHasLooped(const AnimatorStateInfo& current, float lastNormalizedTime);
bool StateHasCompleted(const AnimatorStateInfo& current, float normalizedTimeToConsiderComplete);

/// When the first layer leaves the target state, starts over, or reaches the given share of its clip.
Observable<Unit> OnStateComplete(const Animator& animator, std::optional<std::string> targetStateName,
                                 float normalizedTimeToConsiderComplete);
Observable<Unit> SetTriggerAndAwaitCompletion(Animator& animator, std::string trigger, float timeToConsiderComplete,
                                              std::optional<std::string> targetStateName);

/// Sets a bool when anything enters its trigger, and clears it when anything leaves.
class SetAnimatorBoolOnTriggerEnter final : public Component {
public:
    Ref<Animator> animator;
    std::string parameterName;

private:
    void OnCreated() override;
};

/// Fires a trigger again and again while it is enabled.
class SetAnimatorTriggerInterval final : public Component {
public:
    Ref<Animator> animator;
    std::string parameterName;
    Seconds interval = 10s;

private:
    void OnEnabled() override;
    void OnDisabled() override { ticks_.Clear(); }

    CompositeDisposable ticks_;
};

}  // namespace velmora::foundation
