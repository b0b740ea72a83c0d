#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/contacts.h"

namespace velmora {

class Joint;

/// A running collider, as the last look found it.
struct PlacedShape {
    /// What decides which other shapes it meets.
    struct Filter {
        RigidBody* body = nullptr;
        LayerMask layer = 0;
        LayerMask ignored = 0;
        int family = 0;
        bool isTrigger = false;
        bool isDynamic = false;

        bool operator==(const Filter&) const = default;
    };

    Collider* collider = nullptr;
    Filter filter;
    Volume volume;
    Bounds bounds;
    /// Where its centre was at the last step, if it has to be looked for all along the way from there.
    std::optional<Vec3> sweptFrom;
    /// Since the last step.
    bool changed = true;
    std::optional<std::uint32_t> placeVersion;

    bool CanMeet(const PlacedShape& other) const;
};

/// Everything that takes part in physics at the moment, in the order it joined. Private to this folder.
class PhysicsRoster {
public:
    std::vector<PlacedShape> shapes;
    std::vector<RigidBody*> bodies;
    std::vector<Joint*> joints;
    std::unordered_map<const Object*, Contacts*> listeners;
    std::array<LayerMask, 32> ignoredLayers{};
    bool jointsChanged = false;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    RigidBody* BodyAtOrAbove(Object& object) const;
    /// Brings the shapes up to date with their colliders.
    void Refresh();
    /// Ends a step: what changes from here on belongs to the next.
    void Settle();

private:
    void Refresh(PlacedShape& shape) const;

    std::unordered_map<const Object*, RigidBody*> bodyOn_;
    bool bodiesChanged_ = false;
};

}  // namespace velmora
