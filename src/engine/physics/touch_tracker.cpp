/*
 * Turns the overlaps found during a step into events for listeners. NoteCollision takes over what
 * the simulation found, Sense looks for trigger and kinematic pairs itself, and both end in Note,
 * which keeps one entry per pair of colliders. Report then drops the entries marked lost, queues
 * the events and tells them to both sides. It belongs after the other two, since a collision that
 * was not noted again since the last Report counts as ended.
 */
#include "engine/physics/touch_tracker.h"

namespace velmora {
namespace {

constexpr int MaxSweepSamples = 32;

Vec3 VelocityOf(const PlacedShape& shape) { return shape.filter.body ? shape.filter.body->Velocity() : Vec3(); }

Vec3 WayBack(const PlacedShape& shape) {
    return shape.sweptFrom ? *shape.sweptFrom - shape.volume.pose.position : Vec3();
}

/// `a` where it first overlapped `b` during the step, if it did.
std::optional<Volume> FindMeeting(const PlacedShape& a, const PlacedShape& b) {
    // Taking b's movement off a's leaves b at its final pose, so shifting a alone covers both
    // sweeps.
    const Vec3 back = WayBack(a) - WayBack(b);
    const Bounds reach = a.bounds.Including({a.bounds.min + back, a.bounds.max + back});
    if (glm::any(glm::lessThan(reach.max, b.bounds.min)) || glm::any(glm::lessThan(b.bounds.max, reach.min))) return {};

    // Samples closer together than both inner radii keep thin overlaps from being skipped. Two
    // balls of radius 0.5 give a stride of 1, and a way back of 3 then gives 4 samples, at 3/4,
    // 2/4, 1/4 and 0 of it. At the cap the spacing grows instead.
    const float stride = std::max(a.volume.InnerRadius() + b.volume.InnerRadius(), 0.01f);
    const int samples = int(std::min(glm::length(back) / stride + 1, float(MaxSweepSamples)));
    // Goes from the earliest sample to the final pose, so the first hit is the earliest one.
    // Without movement only the final pose is tried.
    for (int sample = samples - 1; sample >= 0; --sample) {
        Volume earlier = a.volume;
        earlier.pose.position += back * (float(sample) / samples);
        if (earlier.Overlaps(b.volume)) return earlier;
    }
    return {};
}

Contact Reversed(const Contact& contact) {
    return {contact.other, contact.own, contact.point, -contact.normal, -contact.relativeVelocity, -contact.impulse};
}

bool BothRun(const Contact& contact) {
    return contact.own && contact.other && contact.own->IsRunning() && contact.other->IsRunning();
}

}  // namespace

void TouchTracker::NoteCollision(const PlacedShape& a, const PlacedShape& b, const Contact& seenByA, bool pressed) {
    // Nearness alone prolongs a known touch but never starts one.
    if (pressed || touches_.contains(PairOf(a, b))) Note(a, b, Kind::Collision, seenByA);
}

void TouchTracker::Sense() {
    changedIds_.clear();
    for (const PlacedShape& shape : roster_.shapes) {
        if (shape.changed) changedIds_.push_back(shape.collider->InstanceId());
    }
    std::ranges::sort(changedIds_);
    // Two shapes that both stood still need no second look.
    for (auto& [pair, touch] : touches_) {
        // Report has marked these lost already and only NoteCollision may clear that, so the mark
        // must survive here.
        if (touch.kind == Kind::Collision) continue;
        touch.isLost =
            std::ranges::binary_search(changedIds_, pair.first) || std::ranges::binary_search(changedIds_, pair.second);
    }
    for (const PlacedShape& a : roster_.shapes) {
        if (!a.changed) continue;
        for (const PlacedShape& b : roster_.shapes) {
            // Two changed shapes come up in both orders. Comparing addresses takes them once and
            // keeps a shape from meeting itself.
            if (!b.changed || &a < &b) SensePair(a, b);
        }
    }
}

void TouchTracker::Report() {
    for (auto entry = touches_.begin(); entry != touches_.end();) {
        Touch& touch = entry->second;
        const bool isTrigger = touch.kind == Kind::Trigger;
        if (touch.isLost || !BothRun(touch.contact)) {
            events_.push_back({isTrigger ? &Contacts::triggerExited : &Contacts::collisionEnded, touch.contact});
            entry = touches_.erase(entry);
            continue;
        }
        if (std::exchange(touch.isNew, false)) {
            events_.push_back({isTrigger ? &Contacts::triggerEntered : &Contacts::collisionBegan, touch.contact});
        } else if (isTrigger) {
            events_.push_back({&Contacts::triggerStayed, touch.contact});
        }
        // The simulation has to find a collision again at every step.
        touch.isLost = touch.kind == Kind::Collision;
        ++entry;
    }
    // Telling waits until the walk over touches_ is done, so no listener runs while entries are
    // being erased.
    for (const Event& event : events_) {
        // A listener may have switched a collider off since: a dart sticks in one thing only.
        if (!BothRun(event.contact)) continue;
        Tell(event.stream, event.contact);
        Tell(event.stream, Reversed(event.contact));
    }
    events_.clear();
}

TouchTracker::Pair TouchTracker::PairOf(const PlacedShape& a, const PlacedShape& b) {
    // Ids 9 and 4 give {4, 9} in either order, so a pair has a single key.
    return std::minmax({a.collider->InstanceId(), b.collider->InstanceId()});
}

void TouchTracker::SensePair(const PlacedShape& a, const PlacedShape& b) {
    const PlacedShape::Filter &first = a.filter, &second = b.filter;
    const bool isTrigger = first.isTrigger || second.isTrigger;
    // A trigger needs a body on at least one side unless both are triggers. Solid pairs count only
    // between two bodies that are both not dynamic.
    const bool isSensed = isTrigger ? first.body || second.body || (first.isTrigger && second.isTrigger)
                                    : first.body && second.body && !first.isDynamic && !second.isDynamic;
    if (!isSensed || !a.CanMeet(b)) return;
    const auto meeting = FindMeeting(a, b);
    if (!meeting) return;
    if (isTrigger) return Note(a, b, Kind::Trigger, {});

    const Vec3 center = meeting->pose.position;
    Note(a, b, Kind::KinematicCollision,
         {.point = b.volume.ClosestPoint(center), .normal = b.volume.NormalNear(center)});
}

void TouchTracker::Note(const PlacedShape& a, const PlacedShape& b, Kind kind, Contact contact) {
    Touch& touch = touches_[PairOf(a, b)];
    // Only a touch not yet reported takes the contact. Later calls just keep it alive, so stayed
    // and ended events carry the contact from the beginning.
    if (touch.isNew) {
        contact.own = a.collider;
        contact.other = b.collider;
        contact.relativeVelocity = VelocityOf(b) - VelocityOf(a);
        touch.contact = std::move(contact);
    }
    touch.kind = kind;
    touch.isLost = false;
}

void TouchTracker::Tell(Subject<Contact> Contacts::* stream, const Contact& contact) const {
    const auto tell = [&](const Object* object) {
        const auto listener = roster_.listeners.find(object);
        if (listener != roster_.listeners.end()) (listener->second->*stream).OnNext(contact);
    };
    Object& object = contact.own->GetObject();
    const RigidBody* body = roster_.BodyAtOrAbove(object);
    tell(&object);
    // A body on the collider's own object must not hear the same contact twice.
    if (body && &body->GetObject() != &object) tell(&body->GetObject());
}

}  // namespace velmora
