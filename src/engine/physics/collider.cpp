/*
 * Works out a collider's shape in the world afresh at each request, and keeps the collider on the
 * physics roster while it is enabled. WorldVolume joins the size from the subclass's ScaledShape
 * with the object's present place. Every shape becomes one Volume, described by a half core, a
 * radius or both.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/roster.h"

namespace velmora {

Collider& Collider::AsTrigger() {
    isTrigger = true;
    return *this;
}

Ref<RigidBody> Collider::Body() const { return GetObject().GetInParents<RigidBody>(); }

Volume Collider::WorldVolume() const {
    const Object& object = GetObject();
    // A mirrored object has a negative scale, which would otherwise give negative sizes.
    Volume volume = ScaledShape(glm::abs(object.Scale()));
    volume.pose = {object.ToWorld(center + ShapeCenter()), object.Rotation()};
    return volume;
}

void Collider::OnEnabled() { Physics::GetRoster().Add(*this); }

void Collider::OnDisabled() { Physics::GetRoster().Remove(*this); }

Collider& BoxCollider::CopyShapeTo(Object& target) const { return target.Add<BoxCollider>(size, center); }

Volume BoxCollider::ScaledShape(Vec3 scale) const { return {.halfCore = size * scale / 2.0f}; }

Collider& SphereCollider::CopyShapeTo(Object& target) const { return target.Add<SphereCollider>(radius, center); }

// A ball stays round under uneven scale, taking the largest: radius 0.5 at scale (2, 1, 1) becomes
// 1.
Volume SphereCollider::ScaledShape(Vec3 scale) const {
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Collider& CapsuleCollider::CopyShapeTo(Object& target) const {
    return target.Add<CapsuleCollider>(radius, height, center, along);
}

Volume CapsuleCollider::ScaledShape(Vec3 scale) const {
    const int length = int(along);
    // The two axes across the length set the radius. Along Y with radius 0.5, height 2 and scale
    // (1, 2, 3), it is 0.5 * 3 = 1.5, and the half core is 2 * 2 / 2 - 1.5 = 0.5. A capsule too
    // short for its ends is clamped to a ball.
    Volume volume{.radius = radius * std::max(scale[(length + 1) % 3], scale[(length + 2) % 3])};
    volume.halfCore[length] = std::max(height * scale[length] / 2 - volume.radius, 0.0f);
    return volume;
}

Collider& MeshCollider::CopyShapeTo(Object& target) const { return target.Add<MeshCollider>(sharedMesh, center); }

// A mesh's bounds need not be centred on its origin.
Vec3 MeshCollider::ShapeCenter() const { return sharedMesh ? sharedMesh->LocalBounds().Center() : Vec3(0); }

Volume MeshCollider::ScaledShape(Vec3 scale) const {
    return {.halfCore = sharedMesh ? sharedMesh->LocalBounds().Size() * scale / 2.0f : Vec3(0)};
}

}  // namespace velmora
