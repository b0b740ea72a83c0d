/*
 * Drives a small crane rig with clips and a controller parsed from text, then checks the poses,
 * events and states that result. The fixture gives the controller to an Animator; tests set
 * triggers or numbers, advance the world and read the hook's local height. Clip positions are
 * added to the rest pose, so that height tells which clip shows and how strongly. The last tests
 * use no rig and check curves, parse errors and the shipped animation data.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/clip_player.h"
#include "support/world_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// From the hook's rest height of 10, the end of raise gives 14, low gives 8 and spread 18.
constexpr std::string_view Crane = R"(
clip raise 1 linear
  0  Hook at 0 0 0
  1  Hook at 0 4 0  Lamp active 1
  .5 event halfway
  1  event top
clip low 1 loop
  0  Hook at 0 -2 0
clip spread 1
  0  *Arm 0 0 90 at 1 0 0  Hook at 0 8 0
controller crane
  layer Lift fade 0
    state Idle none on idle
    state Raise raise on go if load < 5 then Idle
    state Low low on lower fade 1
      to Idle on release
  layer Arms weight 0 mask LeftArm Hook
    state Spread spread
)";

class Animation : public WorldTest {
protected:
    float HookHeight() const { return hook.LocalPosition().y; }

    // Members are built in this order: the animator takes its controller from library, and finds
    // the hook and lamp already in place.
    AnimationLibrary library{ParseOutline("crane.anim", Crane)};
    Object& crane = Object::Create("Crane");
    Object& hook = crane.AddChild("Jib").AddChild("Hook", {0, 10, 0});
    Object& lamp = crane.AddChild("Lamp").SetActive(false);
    Animator& animator = crane.Add<Animator>(library.Controller("crane"));
};

TEST_F(Animation, AClipMovesFromTheRestPoseReportsItsEventsAndLeadsOn) {
    const auto& events = Record(animator.OnEvent());
    animator.SetTrigger("go");
    // About three quarters through, the linear clip has added 3 of its 4 units.
    Advance(760ms);
    EXPECT_NEAR(HookHeight(), 13, 0.1f);
    EXPECT_FALSE(lamp.IsActiveSelf());
    EXPECT_THAT(events, ElementsAre("halfway"));

    Advance(1s);
    EXPECT_THAT(events, ElementsAre("halfway", "top"));
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(HookHeight(), 10);
}

TEST_F(Animation, ATriggerWaitsUntilATransitionCanUseIt) {
    animator.SetInteger("load", 9);
    animator.SetTrigger("go");
    Advance(1s);
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    animator.SetInteger("load", 2);
    // The trigger has outlasted a second in which load 9 failed the condition; with load 2 one
    // step uses it up.
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Raise");
    EXPECT_FALSE(animator.IsTriggerSet("go"));
}

TEST_F(Animation, OfTwoTriggersInOneFrameTheLaterHasTheLastWord) {
    for (const auto* trigger : {"lower", "idle"}) animator.SetTrigger(trigger);
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    for (const auto* trigger : {"idle", "lower"}) animator.SetTrigger(trigger);
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Low");
}

TEST_F(Animation, AFadeBlendsStandsStillInAPauseAndIsNotRestartedByItsOwnTrigger) {
    animator.SetTrigger("lower");
    Advance(500ms);
    EXPECT_NEAR(HookHeight(), 9, 0.1f);

    Time::SetScale(0);
    Advance(2s);
    EXPECT_TRUE(animator.IsInTransition());

    Time::SetScale(1);
    // 500 ms of the one-second fade are done and 540 follow. Had this trigger begun the fade
    // again, it would still be running.
    animator.SetTrigger("lower");
    Advance(540ms);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(HookHeight(), 8);
}

TEST_F(Animation, ALayerShowsByItsWeightAndMaskOnObjectsAddedLater) {
    animator.Play("Low");
    Step();
    auto& left = crane.AddChild("LeftArm");
    auto& right = crane.AddChild("RightArm");
    animator.Rebind();
    animator.SetLayerWeight(1, 0.5f);
    Step();

    // Half way between Low's 8 and Spread's 18. For the left arm the *Arm line is mirrored, so x 1
    // and angle 90 become -1 and -90 before they are halved.
    EXPECT_FLOAT_EQ(HookHeight(), 13);
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -0.5f);
    EXPECT_NEAR(Angle(left.LocalRotation(), Euler(0, 0, -45)), 0, 0.1f);
    EXPECT_EQ(right.LocalPosition().x, 0);
}

TEST_F(Animation, AClipPlayerEndsOnTheLastPoseAndReplaysFromTheSameRest) {
    animator.SetEnabled(false);
    auto& player = crane.Add<ClipPlayer>();
    player.clips = {library.Clip("raise")};
    const auto& ends = Record(player.OnClipEnd());

    for (const std::size_t plays : {1, 2}) {
        player.Play();
        Advance(2s);
        // A rest pose taken anew from the last pose would give 18 on the second round.
        EXPECT_EQ(HookHeight(), 14);
        EXPECT_TRUE(lamp.IsActiveSelf());
        EXPECT_EQ(ends.size(), plays);
    }
}

TEST(Curve, ASmoothCurveFlowsThroughItsKeysWithoutOvershooting) {
    const auto curve = Curve::Smooth({{0, 0}, {0.1f, 9}, {1, 10}, {2, 10}, {3, 0}});
    for (float time = -1; time < 4; time += 0.01f) {
        ASSERT_GE(curve.Evaluate(time), -1e-4f);
        ASSERT_LE(curve.Evaluate(time), 10.0001f);
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 9);
    // A curve that levelled off at its keys would have gained less than 0.001 here.
    EXPECT_GT(curve.Evaluate(0.11f), 9.01f);
}

TEST(AnimationText, ErrorsNameTheFileTheLineAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {"clip c 1\n  0 Arm 1 2 Leg 0 0 0", "bad.anim:2: Arm:"},
        {"clip c 1\n  .5 rest\n  .2 rest", "bad.anim:3: time:"},
        {"pose p pose p\nclip c 1\n  0 pose p", "bad.anim:1: pose: contains itself"},
        {"clip c 1\n  0 rest", "bad.anim:5: then:"},
    };
    for (const auto& [text, message] : cases) {
        AnimationLibrary library(ParseOutline("bad.anim", text + "\ncontroller a\n  layer L\n    state S c then T"));
        EXPECT_THAT([&] { library.Controller("a"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

TEST(AnimationText, EverythingShippedCanBeRead) {
    for (const auto& key : AnimationClipKeys()) LoadAnimationClip(key);
    for (const auto& key : AnimationLibrary::Shipped().Keys("controller")) LoadAnimatorController(key);
}

}  // namespace
}  // namespace velmora
