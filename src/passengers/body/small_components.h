#pragma once

#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::passengers {

/// A rim of light that fades in while a thing is hovered.
class AnimatedHover final : public Component {
public:
    Ref<Renderer> target;
    /// Whole fades to the second.
    float duration = 1;
    std::string colorName = "_RimColor";
    Color idleColor{0.9f, 0.9f, 0.9f, 0.1f};
    Color highlightColor{1, 0.8f, 0.5f, 1};
    std::string powerName = "_RimPower";
    float idlePower = 4;
    float highlightPower = 1.5f;

    void Select() { FadeTo(1); }
    void Deselect() { FadeTo(0); }

private:
    void FadeTo(float goal);
    void Apply(float value);

    float current_ = 0;
    CompositeDisposable fade_;
};

/// A werewolf who raises both paws frightens the passenger at the desk. In a match, only at his own gate.
class WerewolfScarePassengerView final : public Component {
public:
    Ref<foundation::LocalizedAudioResource> audioResource;
    /// The seat whose desk this is.
    int slot = 0;

private:
    void Start() override;
    Task<> ScareForever();
};

/// A sound for an animation to cue, heard only the first time.
class OnPassengerAnimationEvent final : public Component {
public:
    Ref<foundation::LocalizedAudioResource> audioReference;

    void Reproduce();

private:
    bool triggered_ = false;
};

/// Keeps other objects where its own is.
class FollowMeComponent final : public Component {
public:
    std::vector<Ref<Object>> followers;

private:
    void Update() override;
};

}  // namespace velmora::passengers
