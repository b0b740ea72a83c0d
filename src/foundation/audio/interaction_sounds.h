#pragma once

#include "foundation/audio/localized_audio.h"

namespace velmora {
class Interactable;
struct Contact;
}  // namespace velmora

namespace velmora::foundation {

/// Sounds when its object strikes something, the louder and higher the harder.
class SurfaceHitSfxPlayer final : public Component {
public:
    Ref<LocalizedAudioResource> surfaceHitAudioResource;
    // The curves are over the speed of the impact. Below a curve's first key, the last value stays.
    bool volumeControl = true;
    Curve volumeCurve = Curve::Linear(0, 0, 1, 1);
    bool pitchControl = true;
    Curve pitchCurve = Curve::Linear(0, 0, 1, 1);
    /// Nothing sounds while it is held.
    Ref<Interactable> grabInteractable;

private:
    void Start() override;
    void OnHit(const Contact& contact);
};

/// With curves that suit a thing dropped on the desk. Add it after the object's interactable.
SurfaceHitSfxPlayer& AddHitSound(Object& object, std::string_view key);

/// One step of a sequence of sounds.
struct XRInteractableAudioConfig {
    Ref<LocalizedAudioResource> audioResource;
    /// Until the next step.
    std::chrono::milliseconds lenghtInMilliSeconds{};
    bool doNotInterrupt = false;
};

using SoundSequence = std::vector<XRInteractableAudioConfig>;

/// Plays one sequence at a time. A new one cuts off the steps still to come, and every sound that may be interrupted.
class SoundSequencePlayer {
public:
    void Play(const SoundSequence& sequence);

private:
    Task<> PlaySteps(SoundSequence sequence);

    std::vector<Ref<LocalizedAudioResource>> stoppable_;
    CompositeDisposable running_;
};

/// Gives a thing its sounds for being taken, triggered and let go.
class XRInteractableAudioView final : public Component {
public:
    Ref<Interactable> interactable;
    SoundSequence onGrabList;
    SoundSequence onTriggerList;
    SoundSequence onReleaseTriggerList;
    SoundSequence onReleaseList;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }

    SoundSequencePlayer player_;
    CompositeDisposable listening_;
};

}  // namespace velmora::foundation
