#include "engine/physics/roster.h"

namespace velmora {

bool Shape::CanMeet(const Shape& other) const {
    const Filter &a = filter, &b = other.filter;
    if ((a.ignored & b.layer) || (b.ignored & a.layer)) return false;
    return !(a.body && a.body == b.body) && !(a.family != 0 && a.family == b.family);
}

void Roster::Add(Collider& collider) { shapes.push_back({&collider}); }

void Roster::Remove(Collider& collider) {
    std::erase_if(shapes, [&](const Shape& shape) { return shape.collider == &collider; });
}

void Roster::Add(RigidBody& body) {
    bodies.push_back(&body);
    bodyOn_[&body.GetObject()] = &body;
    bodiesChanged_ = true;
}

void Roster::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    bodyOn_.erase(&body.GetObject());
    bodiesChanged_ = true;
}

void Roster::Add(Joint& joint) {
    joints.push_back(&joint);
    jointsChanged = true;
}

void Roster::Remove(Joint& joint) {
    std::erase(joints, &joint);
    jointsChanged = true;
}

void Roster::Refresh() {
    for (Shape& shape : shapes) Refresh(shape);
    bodiesChanged_ = false;
}

void Roster::Settle() {
    for (Shape& shape : shapes) {
        const RigidBody* body = shape.filter.body;
        shape.changed = false;
        shape.sweptFrom = body && body->continuous ? std::optional(shape.volume.pose.position) : std::nullopt;
    }
    for (RigidBody* body : bodies) body->jumped_ = false;
}

void Roster::Refresh(Shape& shape) const {
    const Collider& collider = *shape.collider;
    Object& object = collider.GetObject();
    const bool moved = std::exchange(shape.placeVersion, object.PlaceVersion()) != object.PlaceVersion();
    RigidBody* body = moved || bodiesChanged_ ? BodyAtOrAbove(object) : shape.filter.body;
    if (body && body->jumped_) shape.sweptFrom.reset();

    const Shape::Filter filter{.body = body,
                               .layer = MaskOf(object.Layer()),
                               .ignored = collider.excludedLayers | ignoredLayers[object.Layer()],
                               .family = body ? body->family : 0,
                               .isTrigger = collider.isTrigger,
                               .isDynamic = body && !body->IsKinematic()};
    const Volume volume = collider.WorldVolume();
    if (filter == shape.filter && volume == shape.volume) return;
    shape.filter = filter;
    shape.volume = volume;
    shape.bounds = volume.WorldBounds();
    shape.changed = true;
}

RigidBody* Roster::BodyAtOrAbove(Object& object) const {
    for (Object* above = &object; above; above = above->Parent().Get()) {
        if (const auto found = bodyOn_.find(above); found != bodyOn_.end()) return found->second;
    }
    return nullptr;
}

}  // namespace velmora
