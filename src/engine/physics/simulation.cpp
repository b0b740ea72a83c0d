/*
 * Runs the solid bodies through Bullet, with one twin for each RigidBody and one for each solid
 * collider that has no body. A step gathers the shapes, rebuilds twins that no longer fit, pushes
 * the game's poses and velocities in, renews the joints if needed, advances the world, reports
 * contacts and pulls the dynamic poses back out. Velocities are handed over separately by
 * PublishVelocities, so a body keeps its earlier one until then. Constraints refer to twins, so
 * replacing a twin sets the roster's jointsChanged.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/touch_tracker.h"

namespace velmora {
namespace {

// A lower bound for half sizes and radii. It gives flat parts some volume, which also keeps the
// total in CenterOfMass above 0.
constexpr float SmallestSize = 0.002f;
/// A part that has shifted less than this on its body is taken to be where it was.
constexpr float ShapeTolerance = 0.001f;
// Contacts closer than this count as touching even when no impulse passed between them.
constexpr float PressedDistance = 0.002f;
/// However fast a finger flings a thing, it shoves others no harder than this.
constexpr float MaxShoveSpeed = 6;
constexpr float MaxSpeed = 40;
constexpr float RestingSpeed = 0.06f;
constexpr float RestingSpin = 0.6f;
constexpr int SolverIterations = 12;

Vec3 Limited(Vec3 vector, float maxLength) { return MoveTowards(Vec3(), vector, maxLength); }

bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < ShapeTolerance; }

// The dot product is taken without its sign because a quaternion and its negative are the same
// rotation.
bool IsNear(const Volume& a, const Volume& b) {
    return IsNear(a.pose.position, b.pose.position) && IsNear(a.HalfSize(), b.HalfSize()) &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 1 - ShapeTolerance / 10;
}

// No radius means a box; otherwise the first core axis above 0 gives the capsule's direction, and
// no core at all gives a sphere. Bullet measures a capsule's height between the centres of its
// caps, so a half core of 0.2 with radius 0.1 becomes a height of 0.4 and a total length of 0.6.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const Vec3 core = volume.halfCore;
    const float radius = std::max(volume.radius, SmallestSize);
    if (volume.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(core, SmallestSize)));
    if (core.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * core.x);
    if (core.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * core.y);
    if (core.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * core.z);
    return std::make_unique<btSphereShape>(radius);
}

// Weighs each part by the product of its half sizes, as if all were boxes of one density. Cubes
// with half sizes 0.1 at x = 0 and 0.2 at x = 0.9 weigh 0.001 and 0.008, which puts the centre at
// 0.8.
Vec3 CenterOfMass(const std::vector<Volume>& parts) {
    Vec3 sum;
    float total = 0;
    for (const Volume& part : parts) {
        const Vec3 size = glm::max(part.HalfSize(), SmallestSize);
        sum += part.pose.position * size.x * size.y * size.z;
        total += size.x * size.y * size.z;
    }
    return parts.empty() ? Vec3() : sum / total;
}

}  // namespace

/// A rigid body with its solid shapes, or one shape of the scenery.
struct BodySimulation::Solid {
    // Empty for scenery.
    Ref<RigidBody> body;
    /// Gathered anew at each step, and valid only during it.
    std::vector<const PlacedShape*> shapes;
    bool isWanted = false;

    // What the twin was built from.
    std::vector<Volume> parts;
    // 0 for whatever the solver must not move: scenery and kinematic bodies.
    float mass = 0;

    // Relative to the object. Bullet takes a body's origin for its centre of mass, so poses are
    // shifted by this on the way in and back on the way out.
    Vec3 centerOfMass;
    /// Where the object stood when the twin last agreed with it.
    Pose pose;
    /// How far the game moved the object before the last step: what it will likely move before the next.
    Vec3 shift;
    // The compound points to these shapes and the twin to the compound, without owning them. The
    // order of these three members lets the twin go first and the shapes last.
    std::vector<std::unique_ptr<btCollisionShape>> partShapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> twin;

    // A contact's part number is an index into shapes, because Reshape adds the children in that
    // order and IsOutdated compares the two lists pair by pair.
    static const PlacedShape& ShapeAt(const btCollisionObject& twin, int part) {
        return *static_cast<const Solid*>(twin.getUserPointer())->shapes.at(part);
    }

    bool IsDynamic() const { return mass > 0; }
    // A dynamic body gets at least a gram, since a mass of 0 would make it count as immovable.
    float WantedMass() const { return body && !body->IsKinematic() ? std::max(body->mass, 0.001f) : 0; }
    // A solid without a body is there because of its one shape, whose own pose then serves as the
    // frame. Moving scenery therefore leaves its part the same and needs no new twin.
    Pose ObjectPose() const { return body ? body->GetObject().GetPose() : shapes.front()->volume.pose; }
    btTransform TwinTransform() const {
        return ToBullet(Pose{pose.position + pose.rotation * centerOfMass, pose.rotation});
    }

    Volume PartFrom(const PlacedShape& shape) const {
        const Pose frame = ObjectPose();
        const Quat inverse = glm::conjugate(frame.rotation);
        Volume part = shape.volume;
        part.pose = {inverse * (part.pose.position - frame.position), inverse * part.pose.rotation};
        return part;
    }

    // The cheap tests come first. A moving body marks its shapes as changed, but relative to the
    // body they stay put, so the comparison at the end spares it a rebuild.
    bool IsOutdated() const {
        if (!twin || mass != WantedMass() || parts.size() != shapes.size()) return true;
        if (std::ranges::none_of(shapes, &PlacedShape::changed)) return false;
        return !std::ranges::equal(shapes, parts, [this](const PlacedShape* shape, const Volume& part) {
            return IsNear(PartFrom(*shape), part);
        });
    }
};

class BodySimulation::Solver {
    /// Bullet filters whole bodies, while our layers and exclusions go by collider.
    class FilteredWorld final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

        // Runs inside stepSimulation before the solver, so pairs that may not meet lose their
        // contacts before these can push anything.
        void performDiscreteCollisionDetection() override {
            btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
            ForEachContact([](const PlacedShape& a, const PlacedShape& b, btPersistentManifold& manifold) {
                if (!a.CanMeet(b)) manifold.clearManifold();
            });
        }
        /// Kinematic bodies are given their measured velocity instead.
        void saveKinematicState(btScalar) override {}

        template <class F>
        void ForEachContact(F visit) {
            for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
                btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
                // Also passes over the manifolds cleared by the filter, so Step does not report
                // them. The first point then names the two shapes for the whole manifold.
                if (manifold.getNumContacts() == 0) continue;
                const btManifoldPoint& point = manifold.getContactPoint(0);
                visit(Solid::ShapeAt(*manifold.getBody0(), point.m_index0),
                      Solid::ShapeAt(*manifold.getBody1(), point.m_index1), manifold);
            }
        }
    };

    // Bullet sets these pools aside up front and allocates singly once they are full.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    // Members are built from top to bottom and destroyed in reverse. The world keeps pointers to
    // these four, so it has to stay last.
    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraintSolver_;

public:
    FilteredWorld world{&dispatcher_, &broadphase_, &constraintSolver_, &configuration_};
};

BodySimulation::BodySimulation(PhysicsRoster& roster) : roster_(roster), solver_(std::make_unique<Solver>()) {
    // Bullet then refreshes the bounds of active bodies only, which is why Push updates those of a
    // moved twin itself.
    solver_->world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& tuning = solver_->world.getSolverInfo();
    tuning.m_numIterations = SolverIterations;
    // Things are small here: overlaps of any depth are eased apart, not turned into speed.
    tuning.m_splitImpulsePenetrationThreshold = -PressedDistance;
    // Things that meet more slowly than this do not bounce.
    tuning.m_restitutionVelocityThreshold = 1;
}

// Twins and constraints leave the world while it still exists. This writes to the roster too,
// which must therefore outlive the simulation.
BodySimulation::~BodySimulation() {
    for (auto& [id, solid] : solids_) Withdraw(*solid);
}

void BodySimulation::Step(TouchTracker& touches) {
    GatherSolids();
    for (auto& [id, solid] : solids_) {
        if (solid->IsOutdated()) Reshape(*solid);
        Push(*solid);
    }
    // Waits until every solid has its current twin, since a constraint refers to two of them.
    if (roster_.jointsChanged) {
        Untie();
        for (const Joint* joint : roster_.joints) Tie(*joint);
        // Has to come last, because Untie sets the flag again.
        roster_.jointsChanged = false;
    }

    // With 0 substeps Bullet advances by exactly this time in one step, without splitting or
    // interpolating it.
    solver_->world.stepSimulation(Time::FixedStep.count(), 0);

    solver_->world.ForEachContact([&](const PlacedShape& a, const PlacedShape& b,
                                      const btPersistentManifold& manifold) {
        // Distances are negative where shapes overlap, so the deepest point is the one with the
        // smallest: -0.001 beats 0.0005.
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        float impulse = 0;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            impulse += point.getAppliedImpulse();
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        // Points from b towards a, so the impulse below is the one that a receives.
        const Vec3 normal = FromBullet(deepest->m_normalWorldOnB);
        touches.NoteCollision(
            a, b, {.point = FromBullet(deepest->getPositionWorldOnB()), .normal = normal, .impulse = normal * impulse},
            impulse > 0 || deepest->getDistance() < PressedDistance);
    });
    for (auto& [id, solid] : solids_) {
        if (solid->IsDynamic()) Pull(*solid);
    }
}

void BodySimulation::PublishVelocities() {
    for (auto& [id, solid] : solids_) {
        RigidBody* body = solid->body.Get();
        // Events may have changed the body since the step. A velocity given to it there wins over
        // the solver's, and one that has become kinematic keeps its own.
        if (!solid->IsDynamic() || !body || body->IsKinematic() || body->velocityGiven_) continue;
        body->velocity_ = FromBullet(solid->twin->getLinearVelocity());
        body->angularVelocity_ = FromBullet(solid->twin->getAngularVelocity());
    }
}

// Marks what is still needed and drops the rest. The shape pointers lead into the roster's vector,
// which may have moved its elements since the last step, so they are collected afresh.
void BodySimulation::GatherSolids() {
    for (auto& [id, solid] : solids_) {
        solid->shapes.clear();
        solid->isWanted = false;
    }
    const auto want = [this](const Component& owner) -> Solid& {
        auto& solid = solids_[owner.InstanceId()];
        // A new solid has no twin yet, which makes IsOutdated send it to Reshape.
        if (!solid) solid = std::make_unique<Solid>();
        solid->isWanted = true;
        return *solid;
    };
    // Bodies are asked for on their own account, so one without colliders still falls.
    for (RigidBody* body : roster_.bodies) {
        if (Solid& solid = want(*body); !solid.body) solid.body = body;
    }
    for (const PlacedShape& shape : roster_.shapes) {
        if (shape.filter.isTrigger) continue;
        (shape.filter.body ? want(*shape.filter.body) : want(*shape.collider)).shapes.push_back(&shape);
    }
    for (auto& [id, solid] : solids_) {
        // The world points to the twin, so it is taken out before the solid is erased.
        if (!solid->isWanted) Withdraw(*solid);
    }
    std::erase_if(solids_, [](const auto& entry) { return !entry.second->isWanted; });
}

// The order matters: the old twin leaves before its shapes are replaced, the centre of mass needs
// the parts, and the start transform needs both the pose and that centre.
void BodySimulation::Reshape(Solid& solid) {
    Withdraw(solid);
    solid.mass = solid.WantedMass();
    solid.pose = solid.ObjectPose();
    solid.parts.clear();
    for (const PlacedShape* shape : solid.shapes) solid.parts.push_back(solid.PartFrom(*shape));
    solid.centerOfMass = CenterOfMass(solid.parts);

    solid.compound = std::make_unique<btCompoundShape>();
    solid.partShapes.clear();
    for (const Volume& part : solid.parts) {
        solid.compound->addChildShape(ToBullet(Pose{part.pose.position - solid.centerOfMass, part.pose.rotation}),
                                      solid.partShapes.emplace_back(MakeShape(part)).get());
    }

    btVector3 inertia{0, 0, 0};
    if (solid.IsDynamic()) solid.compound->calculateLocalInertia(solid.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(solid.mass, nullptr, solid.compound.get(), inertia);
    info.m_startWorldTransform = solid.TwinTransform();
    info.m_linearSleepingThreshold = RestingSpeed;
    info.m_angularSleepingThreshold = RestingSpin;
    if (!solid.shapes.empty()) {
        // Bullet multiplies the two sides' values.
        info.m_friction = std::sqrt(solid.shapes.front()->collider->friction);
        info.m_restitution = std::sqrt(solid.shapes.front()->collider->bounciness);
    }
    solid.twin = std::make_unique<btRigidBody>(info);
    solid.twin->setUserPointer(&solid);
    // Push sets each body's gravity. The flag must be there before addRigidBody, which would
    // otherwise assign the world's.
    solid.twin->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (solid.body && !solid.IsDynamic()) solid.twin->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (solid.IsDynamic()) solid.body->velocityGiven_ = true;
    solver_->world.addRigidBody(solid.twin.get());
    roster_.jointsChanged = true;
}

void BodySimulation::Withdraw(Solid& solid) {
    if (!solid.twin) return;
    // A constraint must not outlast its twin. All are removed together, and the flag that Untie
    // sets brings back those that still apply.
    if (solid.twin->getNumConstraintRefs() > 0) Untie();
    // Whatever lay on it has to fall.
    btDispatcher& dispatcher = *solver_->world.getDispatcher();
    // Has to happen before the removal, which drops the twin's manifolds and with them the record
    // of what touched it.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == solid.twin.get()) manifold.getBody1()->activate();
        if (manifold.getBody1() == solid.twin.get()) manifold.getBody0()->activate();
    }
    solver_->world.removeRigidBody(solid.twin.get());
    solid.twin.reset();
}

void BodySimulation::Push(Solid& solid) {
    btRigidBody& twin = *solid.twin;
    // Applied before the pose is read, so the turn counts as movement in this step. Taking the
    // value out makes it happen once.
    if (solid.body && solid.body->rotationToMove_) {
        solid.body->GetObject().SetRotation(*std::exchange(solid.body->rotationToMove_, std::nullopt));
    }
    const Pose pose = solid.ObjectPose();
    const bool wasMoved = pose.position != solid.pose.position || pose.rotation != solid.pose.rotation;
    // Renewed at each step, so it falls back to 0 for something that has stopped.
    solid.shift = pose.position - solid.pose.position;
    if (wasMoved) {
        solid.pose = pose;
        twin.setCenterOfMassTransform(solid.TwinTransform());
        solver_->world.updateSingleAabb(&twin);
    }
    if (!solid.body) return;

    RigidBody& body = *solid.body;
    if (!solid.IsDynamic()) {
        // The twin is placed by hand, so this velocity is what tells the solver how hard it
        // shoves.
        twin.setLinearVelocity(ToBullet(Limited(body.velocity_, MaxShoveSpeed)));
        // Only while awake does it wake what it touches.
        twin.forceActivationState(wasMoved ? ACTIVE_TAG : ISLAND_SLEEPING);
        return;
    }

    const btVector3 gravity = ToBullet(body.useGravity ? Physics::Gravity : Vec3());
    const Vec3 canMove(body.freezePosition ? 0 : 1), canTurn(body.freezeRotation ? 0 : 1);
    // Wakes the twin only when something is new. Doing it at every step would keep resting bodies
    // from falling asleep. The gravity has to be compared before it is set below.
    if (wasMoved || body.velocityGiven_ || body.force_ != Vec3() || gravity != twin.getGravity()) twin.activate();
    twin.setGravity(gravity);
    twin.setDamping(body.linearDamping, body.angularDamping);
    twin.setLinearFactor(ToBullet(canMove));
    twin.setAngularFactor(ToBullet(canTurn));
    // The factors hold back forces and impulses but not speed the twin already has, so the
    // velocity is masked as well.
    twin.setLinearVelocity(ToBullet(Limited(body.velocity_, MaxSpeed) * canMove));
    twin.setAngularVelocity(ToBullet(body.angularVelocity_ * canTurn));
    // Emptied here, so a force acts for one step. It comes after the linear factor, which Bullet
    // applies as the force is added.
    twin.applyCentralForce(ToBullet(std::exchange(body.force_, {})));
    body.velocityGiven_ = false;
}

void BodySimulation::Pull(Solid& solid) {
    // A sleeping body's object is left untouched, so its shapes are not marked as changed.
    if (!solid.twin->isActive()) return;
    // This may shorten the twin's way, so it has to run before the transform is read.
    if (solid.body->continuous) StopAtFirstObstacle(solid);
    const Pose center = FromBullet(solid.twin->getWorldTransform());
    if (!IsFinite(center.position)) return;
    Object& object = solid.body->GetObject();
    // Undoes the shift in TwinTransform to get from the centre of mass back to the object's
    // origin.
    object.SetPose({center.position - center.rotation * solid.centerOfMass, center.rotation});
    // Read back from the object, so that rounding in SetPose does not look like a move by the game
    // at the next step.
    solid.pose = object.GetPose();
}

// Leaves a fast body just inside the first thing on its way, where the next step finds the collision. A thing that
// moves away is followed as far as it goes before that step looks: a small body, only a little inside, would
// otherwise be left short of it at every step and reach it only once it has slowed down.
void BodySimulation::StopAtFirstObstacle(Solid& solid) {
    if (solid.shapes.empty()) return;
    const PlacedShape& own = *solid.shapes.front();
    // solid.pose is still the one from before the step, as Pull renews it afterwards.
    const Vec3 from = FromBullet(solid.TwinTransform().getOrigin());
    const Vec3 way = FromBullet(solid.twin->getWorldTransform().getOrigin()) - from;
    // Half the size leaves the body overlapping what it meets: with an inner radius of 0.1, its
    // centre stops 0.05 before the surface and it reaches 0.05 inside.
    const float radius = own.volume.InnerRadius() / 2;
    float reach = glm::length(way);
    if (reach < radius) return;

    const Ray ray{from, way / reach};
    const auto receding = [&](const PlacedShape& other) {
        const auto found =
            solids_.find(other.filter.body ? other.filter.body->InstanceId() : other.collider->InstanceId());
        if (found == solids_.end() || !found->second->twin) return 0.f;
        const Solid& obstacle = *found->second;
        // A dynamic one has already taken this step; the game moves the others between steps.
        const Vec3 step = obstacle.IsDynamic()
                              ? FromBullet(obstacle.twin->getLinearVelocity()) * float(Time::FixedStep.count())
                              : obstacle.shift;
        // Only movement along the ray counts; an obstacle coming closer adds nothing.
        return std::max(0.f, glm::dot(step, ray.direction));
    };
    for (const PlacedShape& other : roster_.shapes) {
        if (other.filter.isTrigger || !own.CanMeet(other)) continue;
        // Later shapes are tried only as far as the shortest reach so far. With 0.5 to go, a touch
        // at 0.2 on something receding by 0.05 leaves 0.25, and one at 0.22 can still shorten
        // that. The way never grows beyond what the solver gave.
        if (const auto touch = other.volume.Cast(ray, radius, reach)) reach = std::min(reach, *touch + receding(other));
    }
    // The twin keeps its velocity, so the next step meets the obstacle at full speed.
    solid.twin->getWorldTransform().setOrigin(ToBullet(ray.At(reach)));
}

void BodySimulation::Untie() {
    // The world holds plain pointers, so each constraint is removed from it before being
    // destroyed.
    for (const auto& constraint : constraints_) solver_->world.removeConstraint(constraint.get());
    constraints_.clear();
    roster_.jointsChanged = true;
}

void BodySimulation::Tie(const Joint& joint) {
    const auto find = [this](const Ref<RigidBody>& body) {
        const auto found = body ? solids_.find(body->InstanceId()) : solids_.end();
        return found == solids_.end() ? nullptr : found->second.get();
    };
    const Solid *own = find(joint.own_), *other = find(joint.other_);
    // A joint between two immovable ends is left out. Once one of them turns dynamic its mass
    // changes, Reshape sets jointsChanged, and the joint gets another chance.
    if (!own || !other || (!own->IsDynamic() && !other->IsDynamic())) return;

    // Parts are measured at world size, so the anchor is scaled to match before it is taken
    // relative to the centre of mass.
    const Vec3 anchor = joint.onOther_.position * other->body->GetObject().Scale();
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *other->twin, *own->twin, ToBullet(Pose{anchor - other->centerOfMass, joint.onOther_.rotation}),
        ToBullet(Pose{-own->centerOfMass}));
    // This constraint counts angles the other way round, and the Reversed setters negate and swap
    // the limits: a knee's 0 to 110 degrees is stored as -110 to 0.
    constraint->setAngularLowerLimitReversed(ToBullet(glm::radians(joint.turn.min)));
    constraint->setAngularUpperLimitReversed(ToBullet(glm::radians(joint.turn.max)));
    constraint->setLinearLowerLimit(ToBullet(joint.slide.min));
    constraint->setLinearUpperLimit(ToBullet(joint.slide.max));
    // The first three axes are the linear ones, so the springs act on sliding and not on turning.
    for (int axis = 0; axis < 3; ++axis) {
        constraint->enableSpring(axis, joint.springStiffness > 0);
        constraint->setStiffness(axis, joint.springStiffness);
        constraint->setDamping(axis, joint.springDamping);
    }
    solver_->world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    constraints_.push_back(std::move(constraint));
}

}  // namespace velmora
