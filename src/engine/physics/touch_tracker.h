#pragma once

#include <map>

#include "engine/physics/roster.h"

namespace velmora {

/// Remembers which colliders touch, and tells their listeners when that begins and ends. Private to this folder.
class TouchTracker {
public:
    explicit TouchTracker(const PhysicsRoster& roster) : roster_(roster) {}

    /// The simulation found two solid shapes pressed together, or so near that an earlier touch goes on.
    void NoteCollision(const PlacedShape& a, const PlacedShape& b, const Contact& seenByA, bool pressed);
    /// Finds the touches that the simulation has no use for: those of triggers, and between kinematic bodies.
    void Sense();
    void Report();

private:
    enum class Kind { Trigger, KinematicCollision, Collision };

    struct Touch {
        Contact contact;
        Kind kind = Kind::Trigger;
        bool isNew = true;
        /// Looked for at this step and not found.
        bool isLost = false;
    };

    struct Event {
        Subject<Contact> Contacts::* stream;
        Contact contact;
    };

    /// The two colliders' ids, the smaller first.
    using Pair = std::pair<int, int>;

    static Pair PairOf(const PlacedShape& a, const PlacedShape& b);
    void SensePair(const PlacedShape& a, const PlacedShape& b);
    void Note(const PlacedShape& a, const PlacedShape& b, Kind kind, Contact contact);
    void Tell(Subject<Contact> Contacts::* stream, const Contact& contact) const;

    const PhysicsRoster& roster_;
    std::map<Pair, Touch> touches_;
    std::vector<int> changedIds_;
    std::vector<Event> events_;
};

}  // namespace velmora
