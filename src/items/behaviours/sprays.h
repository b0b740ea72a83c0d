#pragma once

#include "engine/interaction/grab_interactable.h"
#include "items/api/item_controller.h"
#include "items/behaviours/shake_sound.h"
#include "items/effects/particle_effects.h"

namespace velmora::items {

/// A tool that sprays while its trigger is held, and now and then hits the passenger it points at.
class BaseSpray : public Component {
public:
    /// The first system is the nozzle.
    Ref<ParticlesEffectsMarker> particlesMarker;
    /// In metres. At 0 it hits nothing.
    float contactDistance = 0;
    Ref<GrabInteractable> grabInteractable;
    /// The least time between two hits.
    Seconds hitDelay = 5s;

    void OnPress() { SetSpraying(true); }
    void Release() { SetSpraying(false); }
    virtual void OnHit() {}

    /// However it was set off: by the trigger or by a button on the screen.
    ReactiveProperty<bool> IsSpraying() const { return isSpraying_; }

protected:
    void Update() override;
    Ray NozzleRay() const;

private:
    /// Returns whether the cooldown starts again.
    virtual bool TryHit();

    void OnCreated() override;
    void SetSpraying(bool isSpraying);

    ReactiveProperty<bool> isSpraying_;
    Seconds currentHitDelay_{};
};

class GasTorch final : public BaseSpray {
public:
    void OnHit() override;
};

class WaterPistol final : public BaseSpray {
public:
    void OnHit() override;
};

class PepperSpray final : public BaseSpray {
public:
    void OnHit() override;
};

class WoodooSpray final : public BaseSpray {
public:
    void OnHit() override;
};

/// Harmless, but it rattles.
class SprayPaint final : public BaseSpray {
public:
    ShakeSound rattle;

private:
    void Update() override;
};

/// Burns the passenger, and whatever else can burn.
class Flamethrower final : public BaseSpray {
    bool TryHit() override;
};

/// On the object of a rigid body that the flamethrower can set on fire.
class Flammable final : public Component {
public:
    Ref<Object> flames;
    /// How long it burns after the last ignition.
    Seconds secondsToIgnite = 4s;

    void Ignite();

private:
    CompositeDisposable burning_;
};

/// A spray as an item controller: held while a hand holds it, and active while it sprays, whether its trigger or a
/// button on the screen set it off.
class SprayItemController final : public AbstractItemController {
public:
    Ref<GrabInteractable> grabInteractable;
    Ref<BaseSpray> spray;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }

    CompositeDisposable listening_;
};

}  // namespace velmora::items
