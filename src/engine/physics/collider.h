#pragma once

#include "engine/physics/volume.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace velmora {

class RigidBody;

/// The shape by which an object is touched. It belongs to the nearest rigid body at or above its object; without one it
/// is scenery. It follows its object's place and scale, and its fields may change at any time.
class Collider : public Component {
public:
    Vec3 center;
    /// A trigger stops nothing: it only tells what is inside it.
    bool isTrigger = false;
    /// Layers it passes through, and which pass through it.
    LayerMask excludedLayers = 0;
    float friction = 0.7f;
    float bounciness = 0.15f;

    Collider& AsTrigger();
    Ref<RigidBody> Body() const;
    Volume WorldVolume() const;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    /// Gives another object a collider of the same shape.
    virtual Collider& CopyShapeTo(Object& target) const = 0;

protected:
    explicit Collider(Vec3 localCenter) : center(localCenter) {}

private:
    /// Only its size: where it stands is filled in by the caller.
    virtual Volume ScaledShape(Vec3 scale) const = 0;
    /// Where the shape's own middle is, from `center`.
    virtual Vec3 ShapeCenter() const { return Vec3(0); }

    void OnEnabled() final;
    void OnDisabled() final;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(boxSize) {}

    Vec3 size;

    Collider& CopyShapeTo(Object& target) const override;

private:
    Volume ScaledShape(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float ballRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(ballRadius) {}

    float radius;

    Collider& CopyShapeTo(Object& target) const override;

private:
    Volume ScaledShape(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Along { X, Y, Z };

    CapsuleCollider(float endRadius, float wholeHeight, Vec3 localCenter = {}, Along lengthAxis = Along::Y)
        : Collider(localCenter), radius(endRadius), height(wholeHeight), along(lengthAxis) {}

    float radius;
    /// From tip to tip.
    float height;
    Along along;

    Collider& CopyShapeTo(Object& target) const override;

private:
    Volume ScaledShape(Vec3 scale) const override;
};

/// The shape of a mesh, taken as the box that holds it: enough to touch and reach things that are roughly convex.
/// Without a mesh it is a point.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr, Vec3 localCenter = {}) : Collider(localCenter), sharedMesh(mesh) {}

    MeshPtr sharedMesh;

    Collider& CopyShapeTo(Object& target) const override;

private:
    Volume ScaledShape(Vec3 scale) const override;
    Vec3 ShapeCenter() const override;
};

}  // namespace velmora
