#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace velmora {

/// Two colliders that meet, as one of them sees it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;

    // The rest is known only for a collision of two solid colliders.

    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    /// The other's velocity less our own, on arrival.
    Vec3 relativeVelocity;
    /// What the other gave us.
    Vec3 impulse;

    Object& OtherObject() const { return other->GetObject(); }
    /// Empty for scenery.
    Ref<RigidBody> OtherBody() const { return other->Body(); }
};

/// What the colliders on an object meet and, if it has a rigid body, what all of that body's colliders meet:
///
///     Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) { ... });
///
/// Both sides are told, after the physics step. A collider that is switched on is told what it already overlaps; one
/// that is switched off or destroyed leaves without an exit. Scenery meets only bodies, and triggers other triggers.
class Contacts final : public Component {
public:
    static Contacts& Of(Object& object) { return object.GetOrAdd<Contacts>(); }
    static Contacts& Of(const Component& component) { return Of(component.GetObject()); }

    /// At least one of the two is a trigger.
    Subject<Contact> triggerEntered;
    /// At every later step while they overlap.
    Subject<Contact> triggerStayed;
    Subject<Contact> triggerExited;

    /// Both are solid. Two kinematic bodies report this too, though nothing stops them.
    Subject<Contact> collisionBegan;
    Subject<Contact> collisionEnded;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace velmora
