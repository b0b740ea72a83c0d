#include "engine/animation/body_ik.h"

#include "support/world_test.h"

namespace velmora {
namespace {

/// A body facing +Z with its right arm hanging, 0.22 m to the elbow and 0.2 m on to the wrist, and a head on a chest.
class BodyIK : public WorldTest {
protected:
    BodyIK() {
        auto& body = Object::Create("Body");
        solver = body.Add<FullBodyIK>();
        auto& chest = body.AddChild("Chest", {0, 1, 0});
        solver->chest = chest;
        solver->head = chest.AddChild("Head", {0, 0.24f, 0});
        solver->headTarget = Object::Create("Eyes");
        auto& shoulder = chest.AddChild("Shoulder", {0.23f, 0.13f, 0});
        auto& elbow = shoulder.AddChild("Elbow", {0, -0.22f, 0});
        solver->rightArm = {shoulder, elbow, elbow.AddChild("Wrist", {0, -0.2f, 0}), Object::Create("Target")};
    }

    Vec3 Wrist() const { return solver->rightArm.hand->Position(); }

    Ref<FullBodyIK> solver;
};

TEST_F(BodyIK, AHandReachesWhatIsWithinReachWithTheElbowDownAndStretchesTowardsWhatIsNot) {
    const Vec3 shoulder = solver->rightArm.upperArm->Position();
    solver->rightArm.target->SetPosition(shoulder + Vec3(-0.1f, 0.1f, 0.3f));
    Step();
    EXPECT_LT(glm::distance(Wrist(), solver->rightArm.target->Position()), 1e-3f);
    EXPECT_LT(solver->rightArm.forearm->Position().y, shoulder.y);
    EXPECT_NEAR(glm::distance(shoulder, solver->rightArm.forearm->Position()), 0.22f, 1e-4f);

    // Twice as far as the arm is long: the arm points at it, straight.
    const Vec3 far = shoulder + Vec3(0, 0.3f, 0.77f);
    solver->rightArm.target->SetPosition(far);
    Step();
    EXPECT_NEAR(glm::distance(Wrist(), shoulder), 0.42f, 1e-3f);
    EXPECT_LT(Angle(Wrist() - shoulder, far - shoulder), 1);
}

TEST_F(BodyIK, TheHipsStandAtTheirTargetAndTheHandsStillReachTheirs) {
    auto& body = Object::Create("Seated");
    auto& solver = body.Add<FullBodyIK>();
    solver.pelvis = body.AddChild("Hips", {0, 0.9f, 0});
    auto& shoulder = solver.pelvis->AddChild("Shoulder", {0.23f, 0.5f, 0});
    auto& elbow = shoulder.AddChild("Elbow", {0, -0.22f, 0});
    solver.rightArm = {shoulder, elbow, elbow.AddChild("Wrist", {0, -0.2f, 0}),
                       Object::Create("Cup").SetPosition({0.3f, 1, 0.3f})};
    solver.pelvisTarget = Object::Create("Seat").SetPosition({0, 0.6f, 0.1f});
    Step();
    EXPECT_LT(glm::distance(solver.pelvis->Position(), Vec3(0, 0.6f, 0.1f)), 1e-4f);
    EXPECT_LT(glm::distance(solver.rightArm.hand->Position(), Vec3(0.3f, 1, 0.3f)), 1e-3f);
}

TEST_F(BodyIK, TheHeadLooksAsItsTargetLooksAsFarAsANeckTurnsAndTheChestTurnsALittleWithIt) {
    solver->headTarget->SetRotation(Euler(20, 50, 0));
    // No clip moves the chest here, and it is turned once all the same.
    Step(3);
    EXPECT_LT(Angle(solver->head->Forward(), solver->headTarget->Forward()), 0.1f);
    EXPECT_NEAR(EulerAngles(solver->chest->Rotation()).y, 50 * solver->chestShare, 0.1f);

    // Looking behind him, he turns his head as far as it goes.
    solver->headTarget->SetRotation(Euler(0, 170, 0));
    Step();
    EXPECT_NEAR(EulerAngles(solver->head->Rotation()).y, solver->mostHeadYaw, 0.1f);
}

}  // namespace
}  // namespace velmora
