/*
 * Answers ray, sphere and overlap queries by testing the roster's shapes one by one, and runs the
 * fixed step. Queries ask each collider for its present volume, so they see moves made since the
 * last step. The simulation and the touch tracker share the roster, and Step sets the order in
 * which they use it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/roster.h"
#include "engine/physics/simulation.h"
#include "engine/physics/touch_tracker.h"

namespace velmora {
namespace {

bool IsAskedFor(const Collider& collider, LayerMask layers, Triggers triggers) {
    return collider.GetObject().IsIn(layers) && (triggers == Triggers::Hit || !collider.isTrigger);
}

std::vector<RayHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    // With a unit direction, the distances and maxDistance are in world units however long the
    // given one is.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (const PlacedShape& shape : Physics::GetRoster().shapes) {
        if (!IsAskedFor(*shape.collider, layers, triggers)) continue;
        const Volume volume = shape.collider->WorldVolume();
        if (const auto distance = volume.Cast(unitRay, radius, maxDistance)) {
            // The centre of the cast ball when it touches; the hit's point is the nearest one on
            // the shape. For a plain ray the radius is 0.
            const Vec3 ball = unitRay.At(*distance);
            hits.push_back({shape.collider, volume.ClosestPoint(ball), volume.NormalNear(ball), *distance});
        }
    }
    // Nearest first, which SphereCast relies on when it takes the front. Equal distances keep the
    // roster's order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace

// The roster has to exist first, since the other two are built on a reference to it.
Physics::Physics()
    : roster_(std::make_unique<PhysicsRoster>()),
      simulation_(std::make_unique<BodySimulation>(*roster_)),
      touches_(std::make_unique<TouchTracker>(*roster_)) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Triggers triggers) {
    const auto hits = Cast(ray, radius, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // Triggers are included here, with no choice left to the caller.
    return Cast(ray, 0, maxDistance, layers, Triggers::Hit);
}

std::vector<Ref<Collider>> Physics::Overlap(const Volume& volume, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (const PlacedShape& shape : GetRoster().shapes) {
        if (IsAskedFor(*shape.collider, layers, triggers) && shape.collider->WorldVolume().Overlaps(volume)) {
            found.emplace_back(shape.collider);
        }
    }
    return found;
}

// Each layer has a mask of those it ignores, and both sides are changed to keep the masks
// symmetric. Parting layer 2 from layer 5 sets 5 in the mask of 2 and 2 in the mask of 5.
void Physics::SetLayersMeet(int layer, LayerMask others, bool meet) {
    auto& ignored = GetRoster().ignoredLayers;
    const auto set = [meet](LayerMask& mask, LayerMask bits) { mask = meet ? mask & ~bits : mask | bits; };
    set(ignored.at(layer), others);
    for (int other = 0; other < int(ignored.size()); ++other) {
        if (others & MaskOf(other)) set(ignored[other], MaskOf(layer));
    }
}

PhysicsRoster& Physics::GetRoster() { return *World::Get<Physics>().roster_; }

void Physics::Run(Phase phase) {
    if (phase == Phase::FixedStep) Step();
    // Kinematic bodies are measured once a frame, not at each step; a frame in which no time
    // passed offers no speed to measure.
    if (phase == Phase::EndOfFrame && Time::Delta() > 0s) {
        for (RigidBody* body : roster_->bodies) {
            if (body->IsKinematic()) body->MeasureVelocity();
        }
    }
}

// The order matters: the roster is refreshed before the simulation uses it and again afterwards,
// so that touches are sensed from where the step left things. Reporting waits until sensing and
// settling are over.
void Physics::Step() {
    roster_->Refresh();
    simulation_->Step(*touches_);
    roster_->Refresh();
    touches_->Sense();
    roster_->Settle();
    touches_->Report();
    // Last, so that those who were told of a hit could read how fast it came.
    simulation_->PublishVelocities();
}

}  // namespace velmora
