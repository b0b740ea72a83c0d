/*
 * Sets up small scenes of boxes, spheres and joints over a floor, steps the world and compares
 * where things end up and which contacts were reported. Crate and Sensor build the usual solid
 * body and trigger, and Contacts::Of gives the event streams that tests record or subscribe to
 * before anything moves. Most expected numbers follow from the sizes and starting points in the
 * scene. The query and mesh tests read the shapes at once, without a step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/joint.h"
#include "support/world_test.h"

namespace velmora {
namespace {

class PhysicsTest : public WorldTest {
protected:
    // The box is 1 thick and centred at -0.5, so its top is at y 0 and a default crate rests with
    // its centre at 0.1.
    PhysicsTest() { floor.Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0)); }

    static RigidBody& Crate(Vec3 position, float size = 0.2f) {
        auto& object = Object::Create("Crate").SetPosition(position);
        object.Add<BoxCollider>(Vec3(size));
        return object.Add<RigidBody>();
    }
    static Collider& Sensor(Vec3 position, float radius = 0.3f) {
        return Object::Create("Sensor").SetPosition(position).Add<SphereCollider>(radius).AsTrigger();
    }
    static Vec3 PositionOf(const Component& component) { return component.GetObject().Position(); }

    Object& floor = Object::Create("Floor");
};

TEST_F(PhysicsTest, AScaledCompoundBodyRestsOnItsChildrenAndFallsWhenItsSupportGoes) {
    auto& shelf = Object::Create("Shelf").SetPosition({0, 1, 0});
    shelf.Add<BoxCollider>(Vec3(2, 0.2f, 2));
    auto& cart = Object::Create("Cart").SetPosition({0, 2, 0}).SetLocalScale(2);
    cart.Add<RigidBody>();
    for (const float x : {-0.2f, 0.2f}) cart.AddChild("Runner", {x, -0.1f, 0}).Add<BoxCollider>(Vec3(0.1f, 0.1f, 0.4f));

    Advance(5s);
    // Scale 2 puts the runners' centres 0.2 below the cart and their undersides 0.3 below. On the
    // shelf's top at 1.1 that makes 1.4, and on the floor 0.3.
    EXPECT_NEAR(cart.Position().y, 1.4f, 0.01f);

    shelf.Destroy();
    Advance(2s);
    EXPECT_NEAR(cart.Position().y, 0.3f, 0.01f);
}

TEST_F(PhysicsTest, AKinematicBodyTurnedThroughTheStepTurnsThereAndSpinsAsItTurns) {
    auto& lid = Crate({0, 2, 0});
    lid.SetKinematic(true);
    Step();
    const Quat quarter = AngleAxis(90, axis::Up);
    lid.MoveRotation(quarter);
    EXPECT_NE(lid.GetObject().Rotation(), quarter) << "not before the step";
    Step(2);
    // Turned axes are compared because a quaternion and its negative are the same rotation.
    EXPECT_LT(glm::distance(lid.GetObject().Rotation() * axis::Forward, quarter * axis::Forward), 1e-4f);
    EXPECT_GT(lid.AngularVelocity().y, 1);
    EXPECT_EQ(lid.GetObject().Position(), Vec3(0, 2, 0));
}

TEST_F(PhysicsTest, ACollisionIsToldOnceWithTheSpeedOfArrival) {
    auto& crate = Crate({0, 1.35f, 0});
    crate.GetObject().Get<Collider>()->bounciness = 0;
    float speed = 0;
    // Speed is read inside the callback, which has to show the body as it arrived and not as the
    // impact left it.
    Contacts::Of(floor).collisionBegan.Subscribe(subscriptions,
                                                 [&](const Contact& contact) { speed = contact.OtherBody()->Speed(); });
    const auto& hits = Record(Contacts::Of(crate).collisionBegan);
    Advance(4s);

    ASSERT_EQ(hits.size(), 1u);
    // The underside falls 1.25 m, from 1.25 to the floor: sqrt(2 * 9.81 * 1.25) is about 4.95.
    EXPECT_NEAR(speed, 4.9f, 0.3f);
    EXPECT_NEAR(hits[0].normal.y, 1, 0.01f);
    EXPECT_GT(hits[0].impulse.y, 4);
    EXPECT_EQ(hits[0].OtherObject().Name(), "Floor");
}

TEST_F(PhysicsTest, LayersAndExclusionsGoByCollider) {
    auto& shelf = Object::Create("Shelf").SetPosition({0, 1, 0}).SetLayer(3);
    shelf.Add<BoxCollider>(Vec3(9, 0.2f, 9));
    // Pairs of layers 3 and 4 no longer collide, so the first crate drops through the shelf to the
    // floor.
    Physics::SetLayersMeet(3, MaskOf(4), false);
    auto& byMatrix = Crate({-1, 1.3f, 0});
    byMatrix.GetObject().SetLayer(4);
    auto& stool = Crate({1, 1.6f, 0});
    stool.freezeRotation = true;
    // The exclusion covers the leg alone. The seat still lands on the shelf at 1.1 + 0.1, with the
    // leg sunk into it; a leg that met the shelf would hold the seat at 1.5.
    stool.GetObject().AddChild("Leg", {0, -0.3f, 0}).Add<SphereCollider>(0.1f).excludedLayers = MaskOf(3);
    Advance(2s);

    EXPECT_NEAR(PositionOf(byMatrix).y, 0.1f, 0.01f);
    EXPECT_NEAR(PositionOf(stool).y, 1.2f, 0.01f);
}

TEST_F(PhysicsTest, ATriggerReportsWhatIsAlreadyInsideAndLeavesSilentlyWhenSwitchedOff) {
    auto& sensor = Sensor({0, 2, 0});
    sensor.SetEnabled(false);
    // The centres are 0.5 apart and the radii add up to 0.6, so the two overlap from the start.
    auto& other = Sensor({0.5f, 2, 0});
    const auto& entered = Record(Contacts::Of(sensor).triggerEntered);
    const auto& exited = Record(Contacts::Of(sensor).triggerExited);
    Step(2);

    sensor.SetEnabled(true);
    Step(3);
    EXPECT_EQ(entered.size(), 1u);

    // Switching off sends no exit, but the pair is forgotten, so switching on again counts as a
    // second entry.
    other.SetEnabled(false);
    Step();
    other.SetEnabled(true);
    Step();
    EXPECT_EQ(entered.size(), 2u);
    EXPECT_TRUE(exited.empty());

    // Now 0.7 apart, more than 0.6: this is a real exit and is reported.
    other.GetObject().SetPosition({0.7f, 2, 0});
    Step();
    EXPECT_EQ(exited.size(), 1u);
}

TEST_F(PhysicsTest, AKinematicChildFollowsItsParentAndKnowsItsSpeedAtAnyFrameRate) {
    for (const float framesPerSecond : {15.0f, 144.0f}) {
        auto& arm = Object::Create("Arm").SetPosition({-2, 1, 0});
        auto& club = Crate({}).SetKinematic(true);
        // With false the crate keeps its local pose at zero and so sits right on the arm.
        club.GetObject().SetParent(arm, false);
        // At 15 frames per second the arm moves 0.53 m a frame, while club and target together are
        // 0.25 m deep; without a sweep between frames the club could skip the target.
        club.continuous = true;
        auto& target = Crate({0.2f, 1, 0}, 0.05f).SetKinematic(true);
        const auto& hits = Record(Contacts::Of(target).collisionBegan);

        while (arm.Position().x < 2) {
            arm.SetPosition(arm.Position() + axis::Right * 8.0f / framesPerSecond);
            world.Step(Seconds(1 / framesPerSecond));
        }

        ASSERT_EQ(hits.size(), 1u) << framesPerSecond;
        EXPECT_NEAR(hits[0].relativeVelocity.x, 8, 0.1f) << framesPerSecond;
        // Once the arm stands still, the speed derived from its motion has to fall back to zero.
        Advance(200ms);
        EXPECT_EQ(club.Speed(), 0);
        arm.Destroy();
        target.GetObject().Destroy();
        // Lets the destroyed objects go before the next frame rate sets up its own.
        Step();
    }
}

TEST_F(PhysicsTest, AContinuousBodyDoesNotPassThroughAThinWall) {
    Object::Create("Wall").SetPosition({0, 1, 3.3f}).Add<BoxCollider>(Vec3(4, 4, 0.02f));
    auto& bullet = Crate({0, 1, 0}, 0.04f);
    bullet.continuous = true;
    // In 20 ms this covers 0.6 m, thirty times the wall's thickness. Unhindered, the bullet would
    // be 6 m away at the end, well behind the wall.
    bullet.SetVelocity({0, 0, 30});
    const auto& hits = Record(Contacts::Of(bullet).collisionBegan);
    Advance(200ms);

    EXPECT_LT(PositionOf(bullet).z, 3.3f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].OtherObject().Name(), "Wall");
}

// The fist of a spring glove, held small, at the face of someone who sways back.
TEST_F(PhysicsTest, ASmallContinuousBodyMeetsAtFullSpeedAKinematicThingThatBacksAway) {
    constexpr Seconds Frame = 20ms;
    constexpr float BackingSpeed = 0.3f, Speed = 6;
    auto& head = Object::Create("Head").SetPosition({0, 1, 2});
    head.Add<SphereCollider>(0.2f);
    head.Add<RigidBody>().SetKinematic(true);
    auto& fist = Object::Create("Fist").SetPosition({0, 1, 0});
    fist.Add<SphereCollider>(0.007f);
    auto& body = fist.Add<RigidBody>(0.4f);
    body.useGravity = false;
    body.continuous = true;
    body.SetVelocity({0, 0, Speed});
    float arrival = 0;
    Contacts::Of(fist).collisionBegan.Subscribe(subscriptions, [&](const Contact& contact) {
        if (contact.OtherObject().Name() == "Head") arrival = glm::length(contact.relativeVelocity);
    });

    // The gap of about 1.8 m closes at 5.7 m/s in some 16 frames, so 30 are ample; the loop ends
    // at the first touch of the head.
    for (int frame = 0; frame < 30 && arrival == 0; ++frame) {
        head.SetPosition(head.Position() + axis::Forward * BackingSpeed * float(Frame.count()));
        world.Step(Frame);
    }
    // The true closing speed is 5.7; the bound of 5.4 leaves a little room but rules out a fist
    // that was slowed before contact.
    EXPECT_GT(arrival, Speed - 2 * BackingSpeed);
}

TEST_F(PhysicsTest, QueriesSeeEveryShapeWhereItIsNow) {
    auto& box = Object::Create("Box").SetPose({{0, 2, 5}, Euler(0, 45, 0)}).Add<BoxCollider>(Vec3(1));
    auto& capsule = Object::Create("Capsule").SetLayer(2).Add<CapsuleCollider>(0.2f, 2.0f);
    // Moved after the collider was added and with no step since, so the queries have to use the
    // new position.
    capsule.GetObject().SetPosition({0, 2.7f, 3});
    Sensor({0, 2, 1.5f});
    // The ray starts inside this one, which is not reported: the first hit is the other sensor, at
    // 1.5 - 0.3.
    Sensor({0, 2, 0});
    const Ray ray{{0, 2, 0}, axis::Forward};

    EXPECT_NEAR(Physics::Raycast(ray, 10)->distance, 1.2f, 0.001f);
    EXPECT_NEAR(Physics::Raycast(ray, 10, AllLayers, Triggers::Ignore)->distance, 2.8f, 0.001f);
    // Without triggers and the capsule's layer the box is next. Turned by 45 degrees, it points an
    // edge at the ray, half a diagonal before its centre.
    EXPECT_NEAR(Physics::Raycast(ray, 10, ~MaskOf(2), Triggers::Ignore)->distance, 5 - std::sqrt(0.5f), 0.001f);
    EXPECT_FALSE(Physics::Raycast(ray, 2.7f, MaskOf(2)));
    EXPECT_FALSE(Physics::Raycast({{0.25f, 2, 0}}, 10, MaskOf(2)));
    // The capsule's radius is 0.2, so a ray 0.25 to the side misses it, while a sphere of 0.1
    // reaches it.
    EXPECT_TRUE(Physics::SphereCast({{0.25f, 2, 0}}, 0.1f, 10, MaskOf(2)));
    EXPECT_NEAR(Physics::Raycast({{0, 1, 0}, {0, -1, -1}}, 10)->normal.y, 1, 0.001f);

    EXPECT_THAT(Physics::Overlap(Volume::Box({0.75f, 2, 5}, Vec3(0.1f))), testing::ElementsAre(Ref<Collider>(box)));
    // This corner lies inside the upright bounds of the turned box but outside the box itself, so
    // testing the bounds alone would report it.
    EXPECT_TRUE(Physics::Overlap(Volume::Box({0.5f, 2, 5.5f}, Vec3(0.1f))).empty());
    EXPECT_EQ(Physics::Overlap(Volume::Box({0.25f, 3.3f, 3}, Vec3(0.1f))).size(), 1u);
    EXPECT_TRUE(Physics::Overlap(Volume::Box({0.35f, 3.3f, 3}, Vec3(0.1f))).empty());
}

TEST_F(PhysicsTest, AMeshColliderIsTheBoxOfItsMeshWhereverTheMeshLies) {
    // A tetrahedron whose box runs from (1, 0, 0) to (2, 1, 1), off its object's origin.
    MeshData data;
    for (const Vec3& corner : {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(1, 1, 0), Vec3(1, 0, 1)})
        data.vertices.push_back({.position = corner});
    data.indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
    auto& object = Object::Create("Hat").SetPosition({0, 2, 5}).SetLocalScale(2);
    auto& collider = object.Add<MeshCollider>();
    // With no mesh yet the bounds are empty.
    EXPECT_EQ(collider.WorldBounds().Size(), Vec3(0));

    collider.sharedMesh = std::make_shared<Mesh>(std::move(data));
    collider.center = {0, 0.5f, 0};
    const Bounds bounds = collider.WorldBounds();
    // The centre moves the mesh's box to (1, 0.5, 0) to (2, 1.5, 1); doubling and then adding the
    // position gives (2, 3, 5) to (4, 5, 7).
    EXPECT_LT(glm::distance(bounds.min, Vec3(2, 3, 5)), 0.001f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(4, 5, 7)), 0.001f);
    // The ray meets the box's top at y 5. The tetrahedron has no height at this point, so hitting
    // the mesh itself would give 7.
    EXPECT_NEAR(Physics::Raycast({{3, 10, 6}, -axis::Up}, 20)->distance, 5, 0.001f);
    // The copy takes the shape but not the scale, so it measures 1 on an object of scale 1.
    EXPECT_EQ(collider.CopyShapeTo(Object::Create("Copy")).WorldBounds().Size(), Vec3(1));
}

TEST_F(PhysicsTest, AJointTurnsOnlyTheWayItIsAllowedAndItsSpringPullsBack) {
    auto& post = Crate({0, 3, 0}).SetKinematic(true);
    auto& flap = Object::Create("Flap").SetPosition({0, 3, 0});
    flap.Add<BoxCollider>(Vec3(0.2f, 0.05f, 1), Vec3(0, 0, 0.5f));
    // The flap sticks out along +Z from the post and gravity tips it down, which is a positive
    // turn about X; the joint stops it at 40 degrees.
    flap.Add<Joint>(flap.Add<RigidBody>(), post).turn = {{-5, 0, 0}, {40, 0, 0}};

    auto& fist = Crate({2, 3, 0});
    auto& spring = fist.GetObject().Add<Joint>(fist, post);
    // Sliding is opened along +Z alone, so the fist keeps its height without support and the
    // spring draws it back along the same line.
    spring.slide.max.z = 1;
    spring.springStiffness = 60;
    spring.springDamping = 6;
    fist.AddImpulse({0, 0, 8});

    Advance(160ms);
    EXPECT_GT(PositionOf(fist).z, 0.4f);
    Advance(3s);
    EXPECT_LT(glm::distance(PositionOf(fist), Vec3(2, 3, 0)), 0.05f);
    EXPECT_NEAR(EulerAngles(flap.Rotation()).x, 40, 2);
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItTouched) {
    auto& pit = Sensor({0, 1, 0});
    int swallowed = 0;
    Contacts::Of(pit).triggerEntered.Subscribe(subscriptions, [&](const Contact& contact) {
        // Destroyed in the middle of the report. Each of the four falling crates still has to be
        // counted once.
        contact.OtherObject().Destroy();
        ++swallowed;
    });
    for (int i = 0; i < 4; ++i) Crate({0, 2 + i * 0.3f, 0});
    Advance(2s);
    EXPECT_EQ(swallowed, 4);
}

}  // namespace
}  // namespace velmora
