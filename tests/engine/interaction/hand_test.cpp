/*
 * Moves hands about and has them select, activate, press and release things, then checks where the
 * things go, how fast they fly and which events they send. The fixture holds two hands and a ball
 * with a body, a collider and a grab. Selecting ties the ball to the hand, stepping lets it
 * follow, and releasing gives it back to physics, so most tests go through these in that order.
 */
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/haptics.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace velmora {
namespace {

class HandTest : public WorldTest {
protected:
    HandTest() { ball.Add<SphereCollider>(0.1f); }

    // Carries the hand along for ten frames at a steady velocity, stepping after each move so that
    // a held thing has a motion to be thrown with.
    void Swing(Vec3 velocity) {
        for (int i = 0; i < 10; ++i) {
            hand.GetObject().SetPosition(hand.GetObject().Position() + velocity * FrameTime.count());
            Step();
        }
    }

    Hand& hand = Object::Create("Hand").Add<Hand>();
    Hand& otherHand = Object::Create("Other hand").Add<Hand>();
    Object& ball = Object::Create("Ball").SetPosition({0, 0, 5});
    RigidBody& body = ball.Add<RigidBody>();
    GrabInteractable& grab = ball.Add<GrabInteractable>();
};

TEST_F(HandTest, AHeldThingMeetsTheHandAtItsAttachPointAndIsThrownAtTheHandsSpeed) {
    grab.attachPoint = ball.AddChild("Handle", {0, 0, -0.2f});
    hand.GetObject().SetRotation(Euler(0, 90, 0));
    hand.Select(grab);
    Step();
    // The handle lies 0.2 behind the ball's centre. With the hand turned 90 degrees, forward
    // points along +X, so the ball sits at x 0.2 when its handle is in the hand. The jump from z 5
    // must not count as speed.
    EXPECT_LT(glm::distance(ball.Position(), Vec3(0.2f, 0, 0)), 0.001f);
    EXPECT_EQ(body.Speed(), 0);

    Swing({3, 0, 0});
    EXPECT_TRUE(body.IsKinematic());
    hand.Release(grab);
    Step();
    EXPECT_NEAR(body.Velocity().x, 3, 0.05f);
}

TEST_F(HandTest, AReleaseKeepsAVelocityJustSetAndAppliesAKinematicSwitch) {
    body.SetKinematic(true);
    hand.Select(grab);
    Swing({3, 0, 0});
    // While the ball is held this is put off: it still reads as kinematic, and the switch takes
    // effect at the release.
    body.SetKinematic(false);
    EXPECT_TRUE(body.IsKinematic());
    body.SetVelocity({0, 0, 10});
    hand.Release(grab);
    Step();
    EXPECT_NEAR(body.Velocity().z, 10, 0.05f);
    // The swing would have given 3 along X; the velocity set in the hand replaces it entirely.
    EXPECT_EQ(body.Velocity().x, 0);
}

TEST_F(HandTest, EventsComeOnceAndInOrderAlsoWhenTheThingIsDestroyedInTheHand) {
    std::string story;
    const auto note = [&](const Observable<Ref<Hand>>& stream, const char* word) {
        // The word is captured by value because the parameter is gone once note returns.
        stream.Subscribe(subscriptions, [&story, word] { story += word; });
    };
    note(grab.OnFirstSelectEntered(), "first ");
    note(grab.OnSelectEntered(), "enter ");
    note(grab.OnActivated(), "on ");
    note(grab.OnDeactivated(), "off ");
    note(grab.OnSelectExited(), "exit ");
    note(grab.OnLastSelectExited(), "last");

    hand.Select(grab);
    hand.Select(grab);
    otherHand.Select(grab);
    hand.Activate();
    hand.Activate();
    ball.Destroy();
    Step();

    // Repeating Select or Activate with the same hand adds nothing, and the second hand enters
    // without another "first". Destroying the ball ends the activation before both hands let go.
    EXPECT_EQ(story, "first enter enter on off exit exit last");
    EXPECT_TRUE(hand.IsEmpty() && otherHand.IsEmpty());
}

TEST_F(HandTest, FiltersAndSwitchesRefuseAHand) {
    struct LeftHandsOnly : Component, ISelectFilter {
        bool CanProcess() const override { return IsRunning(); }
        bool Process(const Hand& asking, const Interactable&) const override { return asking.side == HandSide::Left; }
    };
    auto& filter = ball.Add<LeftHandsOnly>();
    grab.filters = {filter};
    EXPECT_FALSE(hand.Select(grab));
    // A filter that cannot process is passed over, so the same hand is now accepted.
    filter.SetEnabled(false);
    EXPECT_TRUE(hand.Select(grab));

    // Unregistering also takes the thing out of the hand that holds it.
    grab.SetRegistered(false);
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_FALSE(hand.Select(grab));
}

TEST_F(HandTest, AButtonIsPressedWithoutDroppingWhatIsHeld) {
    auto& button = Object::Create("Button").Add<PressInteractable>();
    button.OnSelectEntered().Subscribe(subscriptions, [](const Ref<Hand>& finger) { finger->Vibrate(2, 100ms); });
    const auto& pulses = Record(hand.GetObject().Add<Haptics>().OnPulse());
    hand.Select(grab);
    hand.Press(button);

    ASSERT_EQ(pulses.size(), 1u);
    // The amplitude of 2 asked for above is limited to 1.
    EXPECT_EQ(pulses[0].amplitude, 1);
    EXPECT_FALSE(button.IsSelected());
    EXPECT_TRUE(grab.IsSelected());
}

}  // namespace
}  // namespace velmora
