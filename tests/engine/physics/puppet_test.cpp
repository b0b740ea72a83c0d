/*
 * Puts a small jointed figure into a simulated world and checks where its bones end up. The
 * fixture gives each test a floor and a fresh puppet; the tests then kill, revive, tear or switch
 * it, let simulated time pass and compare bone positions with the standing pose. The expected
 * heights and lengths are sums of the offsets the skeleton is built from, so a change to the
 * figure's proportions has to be carried into them.
 */
#include "engine/physics/puppet.h"

#include "support/world_test.h"

namespace velmora {
namespace {

class PuppetTest : public WorldTest {
protected:
    PuppetTest() { Object::Create("Floor").Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0)); }

    static Puppet& Figure(Vec3 position) {
        auto& figure = Object::Create("Figure").SetPosition(position);
        auto& hips = figure.AddChild("Hips", {0, 0.7f, 0});
        auto& chest = hips.AddChild("Spine", {0, 0.12f, 0}).AddChild("Chest", {0, 0.16f, 0});
        chest.AddChild("Head", {0, 0.26f, 0});
        // The factor x mirrors the sideways offsets: both sides share their heights, and the left
        // one gets negative x.
        for (const auto& [side, x] : {std::pair<std::string, float>{"Right", 1}, {"Left", -1}}) {
            chest.AddChild(side + "UpperArm", {0.235f * x, 0.15f, 0})
                .AddChild(side + "Forearm", {0.02f * x, -0.22f, 0});
            hips.AddChild(side + "Thigh", {0.1f * x, -0.04f, 0}).AddChild(side + "Shin", {0, -0.28f, 0});
        }
        return Puppet::AddToHumanoid(figure, 1);
    }
    Vec3 Bone(std::string_view name) const { return puppet.MuscleOf(name).bone->Position(); }

    // Member initialisers run before the constructor's body, so the figure enters the world ahead
    // of the floor.
    Puppet& puppet = Figure({});
};

TEST_F(PuppetTest, AThrownBodyKnocksItOverInOnePieceAndItGetsUpAgain) {
    Contacts::Of(*puppet.MuscleOf("Chest").object).collisionBegan.Subscribe(subscriptions, [&](const Contact& hit) {
        if (hit.OtherBody() && hit.OtherBody()->Speed() > 2) puppet.Kill();
    });
    auto& ball = Object::Create("Ball").SetPosition({0, 1.2f, 1});
    ball.Add<SphereCollider>(0.05f);
    ball.Add<RigidBody>().SetVelocity({0, 0, -6});

    Advance(3s);
    EXPECT_FALSE(puppet.IsAlive());
    // Standing, the head is at 0.7 + 0.12 + 0.16 + 0.26 = 1.24. The ball flies towards negative z,
    // so the head has to end up low and on that side.
    EXPECT_LT(Bone("Head").y, 0.35f);
    EXPECT_LT(Bone("Head").z, -0.7f);
    EXPECT_GT(Bone("Hips").z, -2);
    EXPECT_NEAR(glm::distance(Bone("LeftThigh"), Bone("LeftShin")), 0.28f, 0.02f);
    for (const Muscle& muscle : puppet.Muscles()) EXPECT_LT(muscle.body->Speed(), 0.3f) << muscle.object->Name();

    puppet.Resurrect();
    // Rising takes time: at 200 ms the head must still be short of 1.24, at 600 ms it has to be
    // back within a millimetre.
    Advance(200ms);
    EXPECT_LT(Bone("Head").y, 1.2f);
    Advance(400ms);
    EXPECT_LT(glm::distance(Bone("Head"), Vec3(0, 1.24f, 0)), 0.001f);
    EXPECT_LT(glm::distance(puppet.MuscleOf("Head").object->Position(), Bone("Head")), 0.001f);
}

TEST_F(PuppetTest, ADeadOneHangsFromAMuscleThatIsLifted) {
    puppet.Kill();
    Advance(2s);
    const Muscle& hips = puppet.MuscleOf("Hips");
    hips.body->SetKinematic(true);
    for (int i = 0; i < 100; ++i) {
        // Small moves let the joints follow the kinematic hips; 100 of them cover up to 3 units.
        // With the hips at 2, a leg hanging straight puts the shin at 2 - 0.04 - 0.28 = 1.68.
        hips.object->SetPosition(MoveTowards(hips.object->Position(), Vec3(0, 2, 0), 0.03f));
        Step();
    }
    EXPECT_GT(Bone("RightShin").y, 1.5f);
    EXPECT_NEAR(glm::distance(Bone("Hips"), Bone("Spine")), 0.12f, 0.03f);
}

TEST_F(PuppetTest, ATornOffArmFallsAloneAndGrowsBack) {
    const int arm = puppet.IndexOf(*puppet.MuscleOf("LeftUpperArm").object);
    const int forearm = puppet.IndexOf(*puppet.MuscleOf("LeftForearm").object);
    const Vec3 elbow = Bone("LeftForearm");
    puppet.Disconnect(arm);
    Advance(2s);
    // Cutting at the upper arm has to take the forearm along, while the living rest of the body
    // stays upright.
    EXPECT_FALSE(puppet.IsConnected(forearm));
    EXPECT_LT(Bone("LeftForearm").y, 0.4f);
    EXPECT_NEAR(Bone("Head").y, 1.24f, 0.001f);

    puppet.Reconnect(arm);
    Advance(1s);
    EXPECT_LT(glm::distance(Bone("LeftForearm"), elbow), 0.001f);
}

TEST_F(PuppetTest, SwitchedOnAfterAWalkItsMusclesAreWhereItStandsAndItCanGoWhileItFalls) {
    puppet.SetMode(PuppetMode::Disabled);
    Step();
    puppet.GetObject().Find("Hips")->SetPosition({3, 0.7f, 0});
    puppet.SetMode(PuppetMode::Active);
    // No step has run since the hips were moved, so SetMode itself must bring the muscles to the
    // bones.
    EXPECT_NEAR(puppet.MuscleOf("Head").object->Position().x, 3, 0.001f);

    puppet.Kill();
    Advance(300ms);
    puppet.GetObject().Destroy();
    Step(3);
}

TEST(PuppetFall, IsTheSameInEveryRun) {
    // Googletest's TestBody is pure virtual, so the fixture needs this override before it can be
    // created by hand. Each temporary Run has its own world, and the first is gone before the
    // second is built. The comparison is exact, without a tolerance.
    struct Run : PuppetTest {
        void TestBody() override {}
        Vec3 Fall() {
            puppet.Kill();
            Advance(2s);
            return Bone("LeftForearm");
        }
    };
    const Vec3 first = Run().Fall();
    EXPECT_EQ(Run().Fall(), first);
}

}  // namespace
}  // namespace velmora
