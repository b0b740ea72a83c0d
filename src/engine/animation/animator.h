#pragma once

#include <map>

#include "engine/animation/animation_targets.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace velmora {

/// Where one layer of an animator is.
struct AnimatorStateInfo {
    std::string name;
    int layer = 0;
    Seconds length{};
    /// In lengths of the clip. It goes on rising past 1.
    float normalizedTime = 0;

    bool IsName(std::string_view other) const { return name == other; }
};

/// Moves the objects under its own, found by name, as the states of a controller say. It poses them every frame, after
/// Update and before LateUpdate. Disabling it returns it to its first states and drops the waiting triggers.
class Animator final : public Component {
public:
    float speed = 1;
    /// Real time goes on in a pause.
    Clock clock = Clock::Game;

    /// By its key in content/animation/.
    explicit Animator(std::string_view controller) : Animator(LoadAnimatorController(controller)) {}
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *controller_; }

    /// A trigger waits until a transition uses it. Several that wait are used in the order they were set.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { std::erase(triggers_, name); }
    bool IsTriggerSet(std::string_view name) const { return std::ranges::count(triggers_, name) > 0; }

    // Parameters need no declaring, and start at 0.
    void SetFloat(std::string_view name, float value) { parameters_[std::string(name)] = value; }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    int LayerCount() const { return int(layers_.size()); }
    /// Kept between 0 and 1.
    void SetLayerWeight(int layer, float weight) { layers_.at(layer).weight = Clamp01(weight); }

    /// Jumps to a state. Throws when the layer has none of that name.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, Seconds fade, int layer = 0);
    /// During a fade, the state it is fading to.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return layers_.at(layer).fadeLeft > 0s; }

    /// Looks its objects and renderers up again, after some were added or replaced.
    void Rebind() { isBound_ = false; }
    /// Moves on by so much and poses its objects now, as each frame does.
    void Advance(Seconds delta);

    /// The names of the events that its clips pass.
    Observable<std::string> OnEvent() const { return events_; }
    /// Each layer's state, every frame.
    Observable<AnimatorStateInfo> OnStateUpdate() const { return stateUpdates_; }

private:
    using Transition = AnimatorController::Transition;

    /// A channel's value in one layer, and how far it hides the layers below.
    struct Sample {
        Vec4 value{0};
        float cover = 0;
    };

    struct Layer {
        const AnimatorController::Layer* design;
        float weight;
        int state = 0;
        float normalizedTime = 0;
        Seconds fade{}, fadeLeft{};
        std::vector<Sample> pose, fadingFrom;

        const AnimatorController::State& State() const { return design->states[state]; }
        Seconds Length() const { return State().clip ? State().clip->length : 1s; }
    };

    void OnCreated() override;
    void OnDisabled() override;

    int FindState(std::string_view name, int layer) const;
    void Enter(Layer& layer, int state, Seconds fade);
    void TakeTransitions();
    const Transition* NextTransition(const Layer& layer, const std::vector<std::string>& triggers) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    void SampleLayer(Layer& layer) const;
    Vec4 Mix(std::size_t channel, Vec4 from, Vec4 to, float share) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<std::string> triggers_;
    std::map<std::string, float, std::less<>> parameters_;
    AnimationTargets targets_;
    bool isBound_ = false;
    Subject<std::string> events_;
    Subject<AnimatorStateInfo> stateUpdates_;
};

}  // namespace velmora
