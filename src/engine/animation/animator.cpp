/*
 * Plays the layers of a controller on the objects under its own. Each Advance takes the open
 * transitions, moves every layer's time forward, samples each layer into a pose, and mixes the
 * poses in layer order over the rest values. Only then does it apply the result and tell observers
 * about events and states. A sample's cover says how far a layer drives a channel, which lets
 * clips with different channels fade into each other.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"

namespace velmora {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    for (const auto& design : controller_->layers) {
        auto& layer = layers_.emplace_back(&design, design.weight);
        // One sample for each of the controller's channels, so that poses of any two states can be
        // mixed index by index.
        layer.pose.resize(controller_->channels.size());
        Enter(layer, 0, 0s);
    }
}

void Animator::OnCreated() { World::Get<AnimationSystem<Animator>>().Add(*this); }

// Parameters keep their values, and the objects keep the last applied pose until the next Advance.
void Animator::OnDisabled() {
    triggers_.clear();
    for (auto& layer : layers_) Enter(layer, 0, 0s);
}

void Animator::SetTrigger(std::string_view name) {
    // Resetting first keeps a repeated trigger from being queued twice. The order matters, as
    // NextTransition tries the earliest trigger first.
    ResetTrigger(name);
    triggers_.emplace_back(name);
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = parameters_.find(name);
    // A parameter that was never set reads as 0, so conditions can test it at any time.
    return parameter == parameters_.end() ? 0 : parameter->second;
}

int Animator::FindState(std::string_view name, int layer) const {
    const auto& states = layers_.at(layer).design->states;
    const auto state = std::ranges::find(states, name, &AnimatorController::State::name);
    if (state == states.end()) {
        throw KeyNotFoundException(
            fmt::format("Layer {} of \"{}\" has no state \"{}\"", layer, controller_->key, name));
    }
    return int(state - states.begin());
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0s, layer);
    // Must follow CrossFade, which sets the time itself and throws for an unknown layer or state
    // before anything changes.
    layers_[layer].normalizedTime = normalizedTime;
}

void Animator::CrossFade(std::string_view state, Seconds fade, int layer) {
    Enter(layers_.at(layer), FindState(state, layer), fade);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Layer& playing = layers_.at(layer);
    return {playing.State().name, layer, playing.Length(), playing.normalizedTime};
}

void Animator::Enter(Layer& layer, int state, Seconds fade) {
    // Multiples of the golden ratio spread evenly, and leave the game's random sequence alone.
    constexpr double GoldenRatio = 1.6180339887;
    layer.state = state;
    // Reads the state set just above. Instances 1, 2 and 3 start at about 0.618, 0.236 and 0.854
    // of the clip.
    layer.normalizedTime = layer.State().isStaggered ? float(std::fmod(InstanceId() * GoldenRatio, 1)) : 0;
    layer.fade = layer.fadeLeft = fade;
    // Freezes the pose last sampled, even one halfway through another fade, so an interrupted fade
    // goes on without a jump.
    if (fade > 0s) layer.fadingFrom = layer.pose;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    using enum AnimatorController::Condition::Test;
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Equal: return value == condition.value;
        case NotEqual: return value != condition.value;
        case Greater: return value > condition.value;
        case Less: return value < condition.value;
    }
    return false;
}

const Animator::Transition* Animator::NextTransition(const Layer& layer,
                                                     const std::vector<std::string>& triggers) const {
    const auto firstOpen = [&](std::string_view trigger) -> const Transition* {
        // The state's own transitions win over those from any state, and within a list the first
        // that fits wins.
        for (const auto* transitions : {&layer.State().transitions, &layer.design->fromAnyState}) {
            for (const auto& transition : *transitions) {
                if (transition.trigger != trigger || layer.normalizedTime < transition.after) continue;
                const bool wouldRestartForEver =
                    trigger.empty() && transition.after == 0 && transition.state == layer.state;
                if (wouldRestartForEver) continue;
                if (std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); }))
                    return &transition;
            }
        }
        return nullptr;
    };
    for (const auto& trigger : triggers) {
        if (const auto* transition = firstOpen(trigger)) return transition;
    }
    // Transitions without a trigger get their turn only when no waiting trigger opens one.
    return firstOpen("");
}

void Animator::TakeTransitions() {
    // Every layer sees the triggers as they were before any was used.
    const auto allTriggers = triggers_;
    for (auto& layer : layers_) {
        // Each layer uses up its own copy, so one trigger can move several layers in the same
        // frame.
        auto triggers = allTriggers;
        while (const auto* transition = NextTransition(layer, triggers)) {
            // Several triggers may chain through states in one frame. The loop ends because each
            // round either removes a trigger or breaks.
            const bool staysInItsLoop =
                transition->state == layer.state && layer.State().clip && layer.State().clip->loops;
            // A looping clip that is told to enter itself plays on undisturbed; one that does not
            // loop starts again.
            if (!staysInItsLoop) Enter(layer, transition->state, transition->fade);
            // At most one transition without a trigger per frame, or two states that lead to each
            // other could alternate endlessly.
            if (transition->trigger.empty()) break;
            std::erase(triggers, transition->trigger);
            ResetTrigger(transition->trigger);
        }
    }
}

Vec4 Animator::Mix(std::size_t channel, Vec4 from, Vec4 to, float share) const {
    if (controller_->channels[channel].property != AnimationChannel::Property::Rotation) return Lerp(from, to, share);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round. The linear mix shortens the quaternion, hence the normalizing.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, share));
}

void Animator::SampleLayer(Layer& layer) const {
    // Cover 0 marks a channel that this layer does not drive.
    std::ranges::fill(layer.pose, Sample{});
    if (const auto& clip = layer.State().clip) {
        // The normalized time counts laps: 2.25 in a looping clip of 2s is 4.5s played, which is
        // 0.5s into the clip.
        const Seconds time = clip->TimeAfter(clip->length * layer.normalizedTime);
        for (std::size_t track = 0; track < clip->tracks.size(); ++track) {
            if (const auto channel = layer.State().channels[track])
                layer.pose[*channel] = {clip->tracks[track].Evaluate(time), 1};
        }
    }
    // Also keeps a fade of 0 from being divided by below.
    if (layer.fadeLeft <= 0s) return;

    const float share = glm::smoothstep(0.f, 1.f, 1 - layer.fadeLeft / layer.fade);
    for (std::size_t channel = 0; channel < layer.pose.size(); ++channel) {
        const Sample from = layer.fadingFrom[channel], to = layer.pose[channel];
        const float cover = Lerp(from.cover, to.cover, share);
        // If only the new clip has the channel, a share of 0.25 gives cover 0.25 and a mix of 0.25
        // / 0.25 = 1: its value counts in full while its influence grows. If only the old pose has
        // it, the mix is 0 and the cover shrinks.
        layer.pose[channel] =
            cover > 0 ? Sample{Mix(channel, from.value, to.value, to.cover * share / cover), cover} : Sample{};
    }
}

void Animator::Advance(Seconds delta) {
    // Must come before the first Apply, which moves the objects away from the rest that Bind
    // records.
    if (!std::exchange(isBound_, true)) targets_.Bind(GetObject(), controller_->channels);
    // Comes before time moves, so a state entered now already shows in this frame.
    TakeTransitions();

    std::vector<std::string> passedEvents;
    for (auto& layer : layers_) {
        const Seconds before = layer.Length() * layer.normalizedTime;
        // With both speeds 1, a delta of 0.5s adds 0.25 to a state of 2s. The length must not be
        // 0.
        layer.normalizedTime += delta * speed * layer.State().speed / layer.Length();
        // Fades ignore both speeds. The value may drop below 0, which SampleLayer takes as
        // finished.
        layer.fadeLeft -= delta;
        if (const auto& clip = layer.State().clip) {
            // The end is left out here and becomes the next frame's start, so an event on the
            // border is sent once. Playing backwards gives an empty span and no events.
            std::ranges::move(clip->EventsBetween(before, clip->length * layer.normalizedTime),
                              std::back_inserter(passedEvents));
        }
        SampleLayer(layer);
    }

    for (std::size_t channel = 0; channel < controller_->channels.size(); ++channel) {
        // Starting from rest each frame brings a channel back there once no layer covers it.
        Vec4 value = targets_.RestValue(channel);
        for (const auto& layer : layers_) {
            const auto& sample = layer.pose[channel];
            // Cover 0.5 in a layer of weight 0.5 moves the value a quarter of the way from the
            // layers beneath.
            if (sample.cover > 0) value = Mix(channel, value, sample.value, sample.cover * layer.weight);
        }
        targets_.Apply(channel, value);
    }

    // Sent after all layers are done, so observers find the finished pose and may change states or
    // triggers without disturbing the loops above.
    for (const auto& name : passedEvents) events_.OnNext(name);
    // Asks again before each layer, since an observer may have unsubscribed meanwhile.
    for (int layer = 0; layer < LayerCount() && stateUpdates_.HasObservers(); ++layer)
        stateUpdates_.OnNext(CurrentState(layer));
}

}  // namespace velmora
