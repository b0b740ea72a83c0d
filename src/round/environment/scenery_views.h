#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "round/api/environment.h"

namespace velmora {
class Animator;
}

namespace velmora::foundation {
class ILocalizedAudio;
}

// How the terminal answers the course of a round.
namespace velmora::round {

/// The triggers and flags that the scenery's animators know.
struct AnimatorConstants {
    static constexpr auto PlaneStart = "planeStart";
    static constexpr auto PlaneStop = "planeStop";
    static constexpr auto PlaneExplode = "planeExplode";
    static constexpr auto PlaneExplosion = "planeExplosion";
    static constexpr auto RunningTranslation = "runningTranslation";
    static constexpr auto Explode = "explode";
    static constexpr auto Dance = "dance";
};

/// The plane outside: at the gate during a wave, and off down the runway after it.
class PlaneView final : public Component {
public:
    Ref<Animator> animator;
    Ref<foundation::ILocalizedAudio> successfulAudioResource;
    Ref<foundation::ILocalizedAudio> explosionAudioResource;

private:
    void OnCreated() override;
    void TakeOff(bool explodes) const;
};

/// Sends the special forces running when the plane explodes.
class EnvironmentView final : public Component {
public:
    std::vector<Ref<Animator>> swatAnimators;
    /// Carries them across the hall. Optional.
    Ref<Animator> environmentAnimator;

private:
    void OnCreated() override;
};

class IExplodingWindowsView {
public:
    virtual ~IExplodingWindowsView() = default;

    /// Called as the doomed plane leaves its gate: the animation waits for the blast.
    virtual void Explode() = 0;
};

class ExplodingWindowsView final : public Component, public IExplodingWindowsView {
public:
    Ref<Animator> animator;

    void Explode() override;
};

/// A bystander who dances when the wave is won.
class ExtraWinAnimationView final : public Component {
public:
    Ref<Animator> animator;

private:
    void Start() override;
};

/// The public-address system. A new line cuts the last one off.
class AnnouncerView final : public Component {
public:
    Ref<AudioSource> audioSource;
    std::map<AnnouncerMessage, AudioResourcePtr> lines;

private:
    void Start() override;
};

/// Swings the door for a passenger who is led away.
class DetentionRoomDoorView final : public Component {
public:
    /// Euler angles.
    Vec3 openRotation;
    Vec3 closeRotation;
    Ref<foundation::ILocalizedAudio> openAudioResource;
    Ref<foundation::ILocalizedAudio> closeAudioResource;

private:
    void Start() override;
    void Swing(Vec3 from, Vec3 to, foundation::ILocalizedAudio& sound);

    CompositeDisposable swing_;
};

/// Keeps other objects active exactly while it is enabled.
class ActiveWithMeComponent final : public Component {
public:
    std::vector<Ref<Object>> gameObjects;

private:
    void OnEnabled() override { SetAllActive(true); }
    void OnDisabled() override { SetAllActive(false); }
    void SetAllActive(bool active) const;
};

}  // namespace velmora::round
