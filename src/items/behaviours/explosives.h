#pragma once

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/contacts.h"
#include "items/api/item_controller.h"

namespace velmora::items {

/// An explosion, and the code by which other players are told of it.
struct ExplosionByCode {
    /// Never 0, which a mirrored controller holds before anything has happened.
    std::uint8_t code = 1;
    ObjectTemplate effect;
};

using ItemExplosionsList = std::vector<ExplosionByCode>;

/// Blows up when it strikes something fast enough, and emits its explosion's code.
class ExplodingItem : public AbstractItemController {
public:
    /// In metres a second.
    float minSpeed = 5;
    ExplosionByCode explosion;
    Ref<RigidBody> rigidBody;
    /// A child of the item.
    Ref<Object> visual;

protected:
    void OnCreated() override;
    void BlowUp(Quat effectRotation);

private:
    virtual void Explode(const Contact& contact) = 0;
};

/// Its effect stands on the surface it struck, and nothing is left of it.
class ExplodeOnCollision final : public ExplodingItem {
    void Explode(const Contact& contact) override;
};

/// A firework, which the passenger watches while it is held.
class ExplodeOnTouch final : public ExplodingItem {
public:
    /// The object's own, unless set.
    Ref<GrabInteractable> grabInteractable;

private:
    void OnCreated() override;
    void Explode(const Contact&) override { BlowUp(GetObject().Rotation()); }
};

/// Shows on a copy of an item the explosion that its controller reports.
class ExplodeOnCode final : public Component {
public:
    ItemExplosionsList itemExplosions;
    Ref<IItemController> itemController;

private:
    void OnCreated() override;
};

/// A blast: it pushes the parts of any passenger in its trigger away from its middle.
class ExplodePassengerOnTriggerEnter final : public Component {
public:
    /// For each metre between the two.
    float power = 1;

private:
    void OnCreated() override;
};

}  // namespace velmora::items
