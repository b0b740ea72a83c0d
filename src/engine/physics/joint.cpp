/*
 * Fixes where a joint lies when it is made, and keeps it on the physics roster while it is
 * enabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics.h"
#include "engine/physics/roster.h"

namespace velmora {

Joint::Joint(RigidBody& own, RigidBody& other) : own_(own), other_(other) {
    const Object& from = own.GetObject();
    const Object& to = other.GetObject();
    // The own object's pose as the other sees it, taken once: place both bodies before making the
    // joint. The conjugate undoes the other's rotation.
    onOther_ = {to.ToLocal(from.Position()), glm::conjugate(to.Rotation()) * from.Rotation()};
}

void Joint::OnEnabled() { Physics::GetRoster().Add(*this); }

void Joint::OnDisabled() { Physics::GetRoster().Remove(*this); }

}  // namespace velmora
