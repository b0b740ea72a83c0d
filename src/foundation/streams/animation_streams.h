#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

// Waits on animations. Each emits once at the awaited moment and completes.
namespace velmora::foundation {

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
