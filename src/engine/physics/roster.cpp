/*
 * Holds plain pointers to the running colliders, bodies and joints, and a snapshot of each
 * collider for the physics step. Refresh brings the snapshots up to date and marks those that
 * differ; Settle clears the marks once a step is done. The body that a shape belongs to is looked
 * up again only when its object's place version or the set of bodies has changed.
 */
#include "engine/physics/roster.h"

namespace velmora {

bool PlacedShape::CanMeet(const PlacedShape& other) const {
    const Filter &a = filter, &b = other.filter;
    // An exclusion on either side is enough, so the answer is the same whichever shape asks.
    if ((a.ignored & b.layer) || (b.ignored & a.layer)) return false;
    return !(a.body && a.body == b.body) && !(a.family != 0 && a.family == b.family);
}

void PhysicsRoster::Add(Collider& collider) { shapes.push_back({&collider}); }

void PhysicsRoster::Remove(Collider& collider) {
    std::erase_if(shapes, [&](const PlacedShape& shape) { return shape.collider == &collider; });
}

void PhysicsRoster::Add(RigidBody& body) {
    bodies.push_back(&body);
    bodyOn_[&body.GetObject()] = &body;
    bodiesChanged_ = true;
}

void PhysicsRoster::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    bodyOn_.erase(&body.GetObject());
    bodiesChanged_ = true;
}

void PhysicsRoster::Add(Joint& joint) {
    joints.push_back(&joint);
    jointsChanged = true;
}

void PhysicsRoster::Remove(Joint& joint) {
    std::erase(joints, &joint);
    jointsChanged = true;
}

void PhysicsRoster::Refresh() {
    for (PlacedShape& shape : shapes) Refresh(shape);
    // Cleared after the loop, because each shape reads it to decide whether to look for its body
    // again.
    bodiesChanged_ = false;
}

void PhysicsRoster::Settle() {
    for (PlacedShape& shape : shapes) {
        const RigidBody* body = shape.filter.body;
        shape.changed = false;
        shape.sweptFrom = body && body->continuous ? std::optional(shape.volume.pose.position) : std::nullopt;
    }
    for (RigidBody* body : bodies) body->jumped_ = false;
}

void PhysicsRoster::Refresh(PlacedShape& shape) const {
    const Collider& collider = *shape.collider;
    Object& object = collider.GetObject();
    // A new shape has no version yet, so it counts as moved and finds its body.
    const bool moved = std::exchange(shape.placeVersion, object.PlaceVersion()) != object.PlaceVersion();
    RigidBody* body = moved || bodiesChanged_ ? BodyAtOrAbove(object) : shape.filter.body;
    // A sweep across a jump would meet things the body never passed.
    if (body && body->jumped_) shape.sweptFrom.reset();

    const PlacedShape::Filter filter{.body = body,
                                     .layer = MaskOf(object.Layer()),
                                     .ignored = collider.excludedLayers | ignoredLayers[object.Layer()],
                                     .family = body ? body->family : 0,
                                     .isTrigger = collider.isTrigger,
                                     .isDynamic = body && !body->IsKinematic()};
    const Volume volume = collider.WorldVolume();
    // Leaves the changed mark alone, so a change seen by an earlier Refresh lasts until Settle.
    if (filter == shape.filter && volume == shape.volume) return;
    shape.filter = filter;
    shape.volume = volume;
    shape.bounds = volume.WorldBounds();
    shape.changed = true;
}

RigidBody* PhysicsRoster::BodyAtOrAbove(Object& object) const {
    // The nearest body wins over one further up.
    for (Object* above = &object; above; above = above->Parent().Get()) {
        if (const auto found = bodyOn_.find(above); found != bodyOn_.end()) return found->second;
    }
    return nullptr;
}

}  // namespace velmora
