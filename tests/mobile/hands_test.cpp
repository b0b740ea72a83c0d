/*
 * Exercises touch play from raw finger events up to the things they move: taps, drags and swipes,
 * tools dragged across the desk, items held before the lens, and on-screen buttons. Most tests
 * place an object in the booth, project it to a pixel with OnScreen, touch that pixel and then
 * read the object's pose, the hand or a recorded event stream. One finger serves several purposes,
 * so many checks are about who gets a touch: the held item, the camera, a key or nobody.
 * Projecting just before a touch matters, as the camera and the items move.
 */
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "foundation/settings/environment.h"
#include "mobile/actions/item_buttons.h"
#include "mobile/hands/grab_transformers.h"
#include "passengers/api/line.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "scenes/kit/kit.h"
#include "scenes/player/touch_items.h"
#include "touch_play_test.h"
#include "waves/api/passenger_data.h"

namespace velmora::mobile {
namespace {

class Hands : public TouchPlayTest {
protected:
    // The quad gives the toy its visible size and is added before MakeTappable, so the model is
    // there when the toy is set up for tapping.
    static GrabInteractable& Toy(Vec3 position, float size = 0.1f, scenes::HeldLook look = {}) {
        auto& toy = Grabbable(Booth + position, tags::Item);
        toy.GetObject().AddChild("Model").Add<MeshRenderer>(Mesh::Quad(Vec2(size)));
        scenes::MakeTappable(toy.GetObject(), look);
        return toy;
    }
};

TEST_F(Hands, ASlipIsStillATapAndASwipeIsToldBeforeItsEnd) {
    // The four streams are merged into one record, so the order between different kinds of event
    // can be checked too.
    const auto& events = Record(
        rx::Merge<TouchInput>({rig.input.OnBegan(), rig.input.OnMoved(), rig.input.OnSwipe(), rig.input.OnEnded()}));
    Press({600, 600});
    // A second finger goes down and up far away during the first tap. It must add nothing: the
    // expected list has a single Began and Ended for this part.
    Input::Get().FingerDown(1, {300, 300});
    // Nine pixels produce no Moved event, so the touch still counts as a tap.
    DragTo({609, 600}, FrameTime);
    Lift();
    Input::Get().FingerUp(1, {900, 300});
    Step();
    Press({600, 600});
    // Sixty pixels within one frame are a swipe, reported while the finger is still down.
    DragTo({600, 660}, FrameTime);
    Lift();

    std::vector<InputState> states;
    for (const TouchInput& event : events) states.push_back(event.state);
    using enum InputState;
    ASSERT_THAT(states, testing::ElementsAre(Began, Ended, Began, Moved, Swipe, Ended));
    // A swipe carries the place where the touch began and the whole way since: from (600, 600) to
    // (600, 660) the movement is (0, 60).
    EXPECT_EQ(events[4].position, Vec2(600, 600));
    EXPECT_EQ(events[4].movement, Vec2(0, 60));
}

TEST_F(Hands, AStampGlidesOverTheDeskUnderTheFingerUntilItHasStamped) {
    auto& stamp = Grabbable(Booth + layout::ApproveStamp.position, tags::Stamp);
    // The height is that of the plane in which stamps glide, not that of the passport, so the
    // stamp hovers above it.
    const Vec3 overPassport = Booth + Vec3(0, layout::StampPlaneHeight, layout::Passport.position.z);
    Press(OnScreen(stamp));
    DragTo(OnScreen(overPassport), 400ms);
    EXPECT_LT(glm::distance(stamp.GetObject().Position(), overPassport), 0.001f);
    // The finger goes on but the stamp stays over the passport.
    DragTo({640, 700}, FrameTime);
    EXPECT_LT(glm::distance(stamp.GetObject().Position(), overPassport), 0.001f);

    passengers::StampEventsProvider::OnStampEvent().OnNext({});
    const Quat view = rig.camera.GetObject().Rotation();
    // The finger that held the stamp is still down. Once the stamp is released, the rest of that
    // drag must not pass to the camera and turn the view.
    DragTo({300, 500}, 1s);
    EXPECT_FALSE(stamp.IsSelected());
    EXPECT_LT(Angle(rig.camera.GetObject().Rotation(), view), 0.1f);
}

TEST_F(Hands, TheWandPassesThroughAPassengerUnlessItIsSwungAndThenGoesHome) {
    auto& passenger =
        Object::Create("Passenger").SetPosition(Booth + layout::PassengerChest).SetLayer(Layer::Passenger);
    passenger.Add<CapsuleCollider>(0.14f, 0.8f);
    // Kinematic, so the blows are reported without pushing the passenger away from where the next
    // round expects him.
    passenger.Add<RigidBody>().SetKinematic(true);
    const auto& hits = Record(Contacts::Of(passenger).collisionBegan);
    auto& wand = Grabbable(Booth + layout::Wand.position, tags::Scanner);

    for (const Seconds frameTime : {Seconds(1.0f / 15), Seconds(1.0f / 90)}) {
        const std::size_t earlier = hits.size();
        Press(OnScreen(wand));
        DragTo({900, 330}, 500ms, frameTime);
        // The same 520 pixels are crossed twice: in one second, which gives no contact, and then
        // back in 133 ms, which gives exactly one. 133 ms are two frames at 15 a second and twelve
        // at 90, so the swing must also be noticed when it has very few samples.
        DragTo({380, 330}, 1s, frameTime);
        EXPECT_EQ(hits.size(), earlier);
        DragTo({900, 330}, 133ms, frameTime);
        Lift();
        ASSERT_EQ(hits.size(), earlier + 1);
        EXPECT_GT(hits.back().relativeVelocity.x, 5);
        // Letting go sends the wand back to its place, from which the next round picks it up
        // again.
        EXPECT_LT(glm::distance(wand.GetObject().Position(), Booth + layout::Wand.position), 0.001f);
    }
}

TEST_F(Hands, ItemsOfAnySizeAreShownAlikeAndPutDownAsTheyWere) {
    for (const float size : {0.05f, 0.6f}) {
        // Spinning is off because a turning quad would look narrower and spoil the measured
        // diagonal.
        auto& toy = Toy({0, 1, 1.5f}, size, {.size = 0.4f, .spins = false});
        Tap(OnScreen(toy));
        const Object& object = toy.GetObject();
        const Vec3 corner(size / 2, size / 2, 0);
        // Both sizes must span 288 pixels from corner to corner, the requested 0.4 of a screen 720
        // pixels high.
        EXPECT_NEAR(glm::distance(OnScreen(object.ToWorld(corner)), OnScreen(object.ToWorld(-corner))), 288, 2);

        Tap(OnScreen(toy));
        EXPECT_TRUE(rig.secondaryHand.HandIsEmpty());
        EXPECT_EQ(object.LocalScale(), Vec3(1));
        // Removed so that the next size can stand alone at the same spot.
        toy.GetObject().Destroy();
    }
}

TEST_F(Hands, AnItemIsReachedOnlyThroughItsListedColliders) {
    auto& toy = Toy({0, 1, 1.5f});
    auto& handle = toy.GetObject().AddChild("Handle", {0.2f, 0, 0}).Add<BoxCollider>(Vec3(0.1f));
    // With only the handle listed, a tap on the middle of the toy, 0.2 away from it, takes
    // nothing.
    toy.colliders = {handle};
    Tap(OnScreen(toy));
    EXPECT_TRUE(rig.secondaryHand.HandIsEmpty());
    Tap(OnScreen(handle));
    EXPECT_FALSE(rig.secondaryHand.HandIsEmpty());
}

TEST_F(Hands, AButtonHandsOverAnItemThatIsShownResizedOrFittedByItsBoneAndPutDownAsItWas) {
    // A card that is simply shown larger, and a plush whose visible size follows a bone inside it.
    auto& card = Grabbable(Booth + Vec3(-0.3f, 1, 1.5f), tags::Item);
    // Three different factors, so a mixed-up axis or a uniform scale would show.
    card.GetObject().Add<XRResizeGrabTransformer>().resizeFactor = {3, 2, 1};
    auto& plush = Grabbable(Booth + Vec3(0.3f, 1, 1.5f), tags::Item);
    plush.GetObject().SetLocalScale(Vec3(1.5f));
    Object& bone = plush.GetObject().AddChild("Bone");
    // Its collider sits on a part of it with a scale of its own, which only measures the plush's size.
    Object& part = plush.GetObject().AddChild("Body");
    part.SetLocalScale(Vec3(0.5f));
    // In the world the box measures 0.2 × 0.5 × 1.5 = 0.15 along each edge, as both the part's
    // scale and the plush's apply.
    auto& body = part.Add<BoxCollider>(Vec3(0.2f));
    auto& fitted = plush.GetObject().Add<XRMobileCenterSkinnedObjectTransformer>();
    fitted.collider = body;
    fitted.bone = bone;
    // Wires a button on the screen to one item and the secondary hand, the way a grab button needs
    // it: item, hand and button all set before the first Step.
    const auto handOver = [&](GrabInteractable& item) -> ui::Button& {
        auto& button = scenes::kit::IconButton(rig.screen, "add");
        auto& take = button.GetObject().Add<GrabItemButton>();
        take.interactable = item;
        take.interactor = rig.secondaryHand;
        take.button = button;
        return button;
    };
    auto& takeCard = handOver(card);
    auto& takePlush = handOver(plush);
    Step();

    takeCard.Click();
    Step(2);
    EXPECT_TRUE(card.IsSelected());
    EXPECT_EQ(card.GetObject().LocalScale(), Vec3(3, 2, 1));

    // The hand lets the card go to take the plush.
    takePlush.Click();
    Step(2);
    EXPECT_EQ(card.GetObject().LocalScale(), Vec3(1));
    // Close before the lens, a tenth of a metre is much more than a fifth of the screen.
    const float factor = bone.LocalScale().x;
    EXPECT_LT(factor, 0.5f);
    // The factor found on the bone is also applied to the plush's own scale of 1.5, not put in its
    // place. The part keeps 0.5, since it is only measured.
    EXPECT_EQ(plush.GetObject().LocalScale(), Vec3(1.5f * factor));
    EXPECT_EQ(part.LocalScale(), Vec3(0.5f));
    // Its diagonal spans a fifth of the screen's height as seen a tenth of a metre before the lens.
    const Object& lens = rig.camera.GetObject();
    const Vec3 place = lens.Position() + lens.Forward() * 0.1f;
    // The box's diagonal is 0.2 × √3, about 0.346; the scales 0.5 and 1.5 make it about 0.26, and
    // the factor shrinks that to its fitted length.
    const float diagonal = glm::length(Vec3(0.2f) * 0.5f * 1.5f * factor);
    EXPECT_NEAR(
        rig.camera.WorldToScreenPoint(place + lens.Right() * diagonal).x - rig.camera.WorldToScreenPoint(place).x,
        0.2f * Screen::Height(), 1);
    rig.secondaryHand.ReleaseGrabbedObject();
    Step(2);
    EXPECT_EQ(bone.LocalScale(), Vec3(1));
    EXPECT_EQ(plush.GetObject().LocalScale(), Vec3(1.5f));
    EXPECT_EQ(part.LocalScale(), Vec3(0.5f));

    // A headset shows what it holds as it is.
    foundation::CurrentPlatform::Set(foundation::Platform::OCULUS);
    takeCard.Click();
    Step(2);
    // The scale is copied and the platform set back to MOBILE before the checks, because the
    // platform is global and everything after this line should run as touch play again.
    const Vec3 onAHeadset = card.GetObject().LocalScale();
    foundation::CurrentPlatform::Set(foundation::Platform::MOBILE);
    EXPECT_TRUE(card.IsSelected());
    EXPECT_EQ(onAHeadset, Vec3(1));
}

TEST_F(Hands, ADragTakesNothingButTurnsWhatIsHeldInsteadOfTheCamera) {
    auto& toy = Toy({0, 1, 1.5f});
    // The press starts 20 pixels beside the toy's centre and the finger ends on it, so the toy
    // lies under the lift but the touch was a drag.
    Press(OnScreen(toy) + Vec2(20, 0));
    DragTo(OnScreen(toy), 100ms);
    Lift();
    EXPECT_FALSE(toy.IsSelected());

    Tap(OnScreen(toy));
    const Quat shown = toy.GetObject().Rotation();
    Advance(1s);
    // Toys spin by default, here by 30 degrees in a second.
    EXPECT_NEAR(Angle(toy.GetObject().Rotation(), shown), 30, 1);

    const Quat view = rig.camera.GetObject().Rotation();
    Press({300, 600});
    const Quat before = toy.GetObject().Rotation();
    DragTo({900, 600}, 400ms);
    Step();
    // 600 pixels turn the item by 60 degrees, 10 pixels a degree. Its own spin must rest
    // meanwhile: in 400 ms it would shift the result by 12 degrees, far outside the tolerance of
    // one.
    EXPECT_NEAR(Angle(toy.GetObject().Rotation(), before), 60, 1);
    EXPECT_LT(Angle(rig.camera.GetObject().Rotation(), view), 0.1f);
}

TEST_F(Hands, ADragCutShortWhenTheWindowLosesTheFocusLeavesTheNextTapFreeToTakeAnItem) {
    auto& toy = Toy({0, 1, 1.5f});
    Press({300, 600});
    DragTo({600, 600}, 200ms);
    // The touch ends without a FingerUp, so whatever the drag had claimed must be given up on this
    // path as well.
    Input::Get().CancelTouches();
    Advance(1s);

    Tap(OnScreen(toy));
    EXPECT_TRUE(toy.IsSelected());
}

TEST_F(Hands, AnItemComesAlongToThePassengerButNowhereElse) {
    Click("player.luggage");
    // A trigger volume encloses the toy, so the tap has to pass through it to reach the toy.
    Object::Create("Reserved space")
        .SetPosition(Booth + layout::LuggageOnTable)
        .Add<BoxCollider>(Vec3(0.9f))
        .AsTrigger();
    auto& toy = Toy(layout::LuggageOnTable);
    Tap(OnScreen(toy));
    Click("player.passenger");
    EXPECT_TRUE(toy.IsSelected());
    // The toy has come along with the view and is close to the eye, rather than merely still
    // selected back at the luggage.
    EXPECT_LT(glm::distance(toy.GetObject().Position(), Booth + layout::Eye), 0.2f);
    Click("player.face");
    EXPECT_FALSE(toy.IsSelected());
}

TEST_F(Hands, AHeldGunIsAimedByDraggingTheViewFarPastItsConeAndKeptUntilTapped) {
    auto& gun = Toy({0, 1, 1.5f}, 0.1f, {.spins = false});
    // The tag is what sets this gun apart from an ordinary toy: it lets the view turn while the
    // gun is held. It is added before the gun is taken.
    gun.GetObject().AddTag(std::string(tags::AimedWithTheView));
    Tap(OnScreen(gun));
    Click("player.luggage");
    Click("player.passenger");
    ASSERT_TRUE(gun.IsSelected());
    const Object& lens = rig.camera.GetObject();
    const auto yaw = [&] { return DeltaAngle(0, EulerAngles(lens.Rotation()).y); };

    // Far enough to the left to face the next gate, which no node looks at, and no end of a drag is a tap.
    for (int drag = 0; drag < 2; ++drag) {
        Press({1100, 400});
        DragTo({200, 400}, 1s);
        Lift();
    }
    // Past the idle time a view without an aimed gun would have glided back; this one must stay
    // where it was dragged.
    Advance(CinematicConstants::IdleTime + 1s);
    EXPECT_TRUE(gun.IsSelected());
    EXPECT_EQ(CurrentNode(), CameraNodes::Passenger);
    // While aiming, AimingClampAngle limits the turn in place of the node's own clamp angle, and
    // the camera does not hand over to a neighbouring node.
    EXPECT_NEAR(Angle(lens.Forward(), layout::CameraNodes[0].spot.Rotation() * axis::Forward),
                CinematicConstants::AimingClampAngle, 0.1f);
    EXPECT_LT(yaw(), -75);
    // The gun follows the turned view instead of staying where it was first shown.
    EXPECT_LT(Angle(gun.GetObject().Position() - lens.Position(), lens.Forward()), 30);

    // Let go, the view glides back to its node.
    Tap(OnScreen(gun), 1s);
    EXPECT_FALSE(gun.IsSelected());
    EXPECT_LT(Angle(lens.Forward(), layout::CameraNodes[0].spot.Rotation() * axis::Forward), 0.1f);
}

TEST_F(Hands, TheUseButtonShowsWhileItsItemIsHeldAndPullsTheTrigger) {
    auto& toy = Toy({0, 1, 1.5f});
    scenes::AddUseAction(toy.GetObject());
    const auto& pulls = Record(toy.OnActivated());
    const auto& lifts = Record(toy.OnDeactivated());
    EXPECT_FALSE(FindButton("common.use"));

    Tap(OnScreen(toy));
    // value() throws if the button is missing, so a failure to show it ends the test here.
    Press(FindButton("common.use").value());
    EXPECT_EQ(pulls.size(), 1u);
    EXPECT_TRUE(lifts.empty());
    Lift();
    EXPECT_EQ(lifts.size(), 1u);

    // Destroyed while still held: the hand has to notice that its item is gone, and the button
    // must go with it.
    toy.GetObject().Destroy();
    Step();
    EXPECT_TRUE(rig.secondaryHand.HandIsEmpty());
    EXPECT_FALSE(FindButton("common.use"));
}

TEST_F(Hands, ButtonsNeedAnEmptyHandButAHeldDevicesKeysTakeEveryTap) {
    auto& bell = Object::Create("Bell").SetPosition(Booth + Vec3(-0.5f, 1.2f, 1.5f)).AddTag(std::string(tags::Button));
    bell.Add<SphereCollider>(0.1f);
    const auto& rings = Record(bell.Add<PressInteractable>().OnSelectEntered());
    auto& device = Toy({0, 1, 1.5f}, 0.1f, {.spins = false});
    auto& keyObject = device.GetObject().AddChild("Key", {0.03f, 0, -0.05f}).AddTag(std::string(tags::Key));
    keyObject.Add<SphereCollider>(0.01f);
    auto& key = keyObject.Add<PressInteractable>();
    const auto& strokes = Record(key.OnSelectExited());

    Tap(OnScreen(bell.Position()));
    Tap(OnScreen(device));
    // Only the first tap on the bell rings it; by this one the device fills the hand, so the count
    // stays at one.
    Tap(OnScreen(bell.Position()));
    EXPECT_EQ(rings.size(), 1u);

    // Taps only 60 ms apart must each count as a stroke, so none may be swallowed as part of the
    // one before.
    for (int i = 0; i < 3; ++i) Tap(OnScreen(key), 60ms);
    EXPECT_EQ(strokes.size(), 3u);
    // A disabled key still catches the tap. If it fell through to the device, that would be a tap
    // on the held item and put it down.
    key.SetEnabled(false);
    Advance(1s);
    Tap(OnScreen(key));
    EXPECT_TRUE(device.IsSelected());
}

TEST_F(Hands, TheVerdictButtonsGiveOneVerdictAPassengerAndObeyTheStampSwitches) {
    using namespace passengers;
    const auto& verdicts = Record(StampEventsProvider::OnStampEvent());
    // Both places are read up front, so the taps can be aimed at the buttons whether or not they
    // react at that moment.
    const Vec2 approve = ui::Rect::Of(*rig.root.Find("common.approve")).ScreenBox().Center();
    const Vec2 deny = ui::Rect::Of(*rig.root.Find("common.deny")).ScreenBox().Center();
    PassengersLineProvider::PassengerBeingInspectedRepository()->Set(std::make_shared<waves::PassengerData>());
    // A passenger is set as being inspected but has not reached the inspection yet, so this tap
    // gives no verdict. The next one comes after he has arrived, but with the Approve stamp
    // switched off.
    Tap(approve);
    StampEventsProvider::OnDisableStamp().OnNext({StampType::Approve});
    PassengerProvider::OnPassengerReachInspectionEvent().OnNext({});
    Tap(approve);
    EXPECT_TRUE(verdicts.empty());

    // Deny was not switched off, so the first tap counts; the second is ignored because this
    // passenger already has his verdict.
    Tap(deny);
    Tap(deny);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_FALSE(verdicts[0].isAccepted);
}

}  // namespace
}  // namespace velmora::mobile
