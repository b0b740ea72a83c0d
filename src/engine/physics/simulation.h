#pragma once

#include <map>
#include <memory>

#include "engine/physics/roster.h"

class btTypedConstraint;

namespace velmora {

class TouchTracker;

/// Mirrors the roster's solid shapes and joints into Bullet, and the dynamic bodies' movement back. Private to this
/// folder.
class BodySimulation {
public:
    explicit BodySimulation(PhysicsRoster& roster);
    ~BodySimulation();

    void Step(TouchTracker& touches);
    void PublishVelocities();

private:
    class Solver;
    struct Solid;

    void GatherSolids();
    void Reshape(Solid& solid);
    void Withdraw(Solid& solid);
    void Push(Solid& solid);
    void Pull(Solid& solid);
    void StopAtFirstObstacle(Solid& solid);
    void Untie();
    void Tie(const Joint& joint);

    PhysicsRoster& roster_;
    std::unique_ptr<Solver> solver_;
    /// By the id of their body or, for scenery, of their collider.
    std::map<int, std::unique_ptr<Solid>> solids_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
};

}  // namespace velmora
