#pragma once

#include "engine/core/curve.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/render/renderer.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/item_controller.h"
#include "items/behaviours/shake_sound.h"

namespace velmora::items {

/// A toy that flies in its own way once it has left the hand.
class ThrownToy : public Component {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<RigidBody> rigidBody;
    Ref<foundation::LocalizedAudioResource> throwAudioResource;
    Ref<foundation::LocalizedAudioResource> flyAudioResource;
    std::vector<Ref<Object>> trails;

protected:
    void Start() override;
    void FixedUpdate() override;
    void SetSounding(bool isSounding);
    void SetTrailsShown(bool isShown);

private:
    virtual void OnCaught() = 0;
    /// A physics step after the last hand has let go, when its speed is known.
    virtual void OnReleased() = 0;

    int stepsUntilReleased_ = 0;
};

/// Flies out along a curve and comes back.
class Boomerang final : public ThrownToy {
public:
    Seconds curveDuration = 1.5s;
    /// Its distance is this, times the speed of the throw, times the curve.
    float distanceMultiplier = 2;
    /// Degrees of a whole flight, for each metre a second of the throw.
    float rotationMultiplier = 10;
    /// Over the flight's progress.
    Curve distanceCurve;
    /// Any slower, and it has only been dropped.
    float minVelocityForMovement = 0.1f;

    bool IsFlying() const { return !flight_.IsDisposed(); }

private:
    void Start() override;
    void FixedUpdate() override;
    void OnCaught() override;
    void OnReleased() override;
    void Launch();
    void Fly(float progress);
    void Land();
    void EndFlight();

    Pose start_;
    float startSpeed_ = 0;
    bool checkCollider_ = false;
    /// Released fast enough: it flies off after the next step.
    bool isAboutToFly_ = false;
    Disposable flight_;
};

/// Is braked when it moves along its up axis, and carried when it moves against it.
class Frisbee final : public ThrownToy {
public:
    float forceMultiplier = 7;

private:
    void FixedUpdate() override;
    void OnCaught() override;
    void OnReleased() override;

    CompositeDisposable whirring_;
};

/// Rattles when it is shaken, and in a hand it sets the passenger dancing.
class Maraka final : public Component {
public:
    ShakeSound rattle;

private:
    void Update() override;
};

/// Blinks while it is held.
class Garland final : public Component {
public:
    Ref<IItemController> controller;
    Seconds blinkingTimeInSeconds = 2s;
    Ref<Renderer> renderer;

private:
    void OnCreated() override;
};

}  // namespace velmora::items
