/*
 * Tests how item parts behave when driven through the fake engine: stamps, buttons, respawns, show
 * and hide effects, grabs, haptics and recentring. A test builds objects with Object::Create,
 * wires their components inside the builder, then plays a hand, a moved object or an event and
 * lets time pass with Step or Advance. Results are read from the object's state, from captured
 * logs, or from lists that Record fills while the test goes on. The order of calls matters:
 * several tests take a Step before the first action, and expectations on timing depend on the
 * exact sum of the earlier advances.
 */
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/hand.h"
#include "engine/interaction/haptics.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "foundation/headset/xr.h"
#include "foundation/layers.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "items/api/poofables.h"
#include "items/behaviours/reactions.h"
#include "items/buttons/link_buttons.h"
#include "items/buttons/press_and_hold_button.h"
#include "items/grab/grab_components.h"
#include "items/premium/tool_rack.h"
#include "items/respawn/respawn_triggers.h"
#include "items/stamps/stamp_presenter.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/passenger_view.h"
#include "scenes/items/effects.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::items {
namespace {

using passengers::StampEventsProvider;
using passengers::StampType;

// GoogleTest builds a new fixture for each test, so the hands and the puff counter start afresh
// and no grab carries over from one test to another.
class ItemPieces : public GameTest {
protected:
    /// Something a hand can take, with the usual controller.
    static Object& Holdable(const Builder& addMore = [](Object&) {}) {
        // The controller and its grab are wired before addMore runs, so a caller's builder can
        // fetch both from the object with Get. Adding addMore's parts earlier would leave those
        // lookups without a target.
        return Object::Create("Holdable", [&](Object& object) {
            auto& controller = object.Add<XRGrabInteractableItemController>();
            controller.grabInteractable = object.Add<GrabInteractable>();
            addMore(object);
        });
    }
    // Dereferences the lookup at once, so it is meant for objects that were given a
    // GrabInteractable, as Holdable does.
    static GrabInteractable& Grip(Object& object) { return *object.Get<GrabInteractable>(); }

    /// A puff that counts itself.
    ObjectTemplate CountedPuff() {
        // The template captures the fixture and raises its counter each time the builder runs, so
        // one shown puff adds one. It must not be run after the fixture is gone.
        return {"Puff", [this](Object&) { ++puffs; }};
    }

    // Two separate hands let a test tell the first grab from a second one, and the last release
    // from an earlier one.
    Hand& hand = Object::Create("Hand").Add<Hand>();
    Hand& otherHand = Object::Create("Other hand").Add<Hand>();
    // Shared by each template that CountedPuff hands out. A test that goes through several
    // variants has to set it back to zero itself.
    int puffs = 0;
};

/// Stands for a stamp's body, and writes down what it is asked to mark.
class StampBody final : public IStampView {
public:
    // Hands out the subjects below, so a test plays a touch by pushing a value into them instead
    // of moving colliders together.
    Observable<Ref<passengers::PassportView>> OnCollideWithPassport() const override { return passports; }
    Observable<Ref<passengers::PassengerStampAreaView>> OnCollideWithPassenger() const override { return passengers; }
    // Passport and passenger marks go into one list and keep only the verdict. The list's length
    // therefore tells how often the stamp marked, whatever it touched.
    void StampPassport(passengers::PassportView&, bool approved) override { marks.push_back(approved); }
    void StampPassenger(passengers::PassengerStampAreaView&, bool approved) override { marks.push_back(approved); }

    Subject<Ref<passengers::PassportView>> passports;
    Subject<Ref<passengers::PassengerStampAreaView>> passengers;
    std::vector<bool> marks;
};

// A presenter lets one touch through for each arrival, and only while its stamp type is enabled.
// The test walks through no arrival, a disabled stamp, a repeated touch and a verdict given
// elsewhere, in that order, and the marks add up across the steps.
TEST_F(ItemPieces, AStampMarksOnlyAtItsFirstEnabledTouchAfterEachArrival) {
    StampBody approve, deny;
    // The bodies are declared before the presenters that take them, so they are destroyed after
    // them.
    const StampPresenter approving(approve, StampType::Approve), denying(deny, StampType::Deny);
    const Ref area = Object::Create("Passenger").Add<passengers::PassengerStampAreaView>();
    // The event comes from a static provider, so one arrival reaches both presenters at once.
    const auto arrive = [] { passengers::PassengerProvider::OnPassengerReachInspectionEvent().OnNext({}); };
    const auto touch = [&](StampBody& stamp) { stamp.passengers.OnNext(area); };

    // Nobody has arrived yet, so the stamp is not armed and the touch must leave no mark.
    touch(approve);
    EXPECT_TRUE(approve.marks.empty());

    arrive();
    // The arrival has armed the stamp, yet the disabled type is refused. The refused touch does
    // not use up the arrival: after enabling, the next touch marks without a new passenger.
    StampEventsProvider::OnDisableStamp().OnNext({StampType::Deny});
    touch(deny);
    EXPECT_TRUE(deny.marks.empty());
    StampEventsProvider::OnEnableStamp().OnNext({StampType::Deny});
    // Two touches, one mark: the first uses up the arrival, and the second finds the stamp
    // disarmed.
    touch(deny);
    touch(deny);
    EXPECT_EQ(deny.marks, std::vector{false});

    // A verdict from anywhere disarms both stamps.
    arrive();
    StampEventsProvider::OnStampEvent().OnNext({true});
    touch(approve);
    EXPECT_TRUE(approve.marks.empty());
    // A new arrival arms both stamps again after the verdict. Approve marks once, and the verdict
    // that follows keeps deny from adding to the single mark it made earlier.
    arrive();
    touch(approve);
    // As the use case announces it, with somebody at the desk.
    StampEventsProvider::OnStampEvent().OnNext({true});
    touch(deny);
    EXPECT_EQ(approve.marks, std::vector{true});
    EXPECT_EQ(deny.marks.size(), 1u);
}

// Both requests wait one second from their own cause. Letting go early does not call back the
// request that the grab started, but destroying the item drops what is still waiting.
TEST_F(ItemPieces, ReleaseAndGrabRequestsFollowTheirDelaysInOrderAndDieWithTheItem) {
    auto& item = Holdable([](Object& object) {
        // The controller can be fetched here because Holdable adds it before it calls this
        // builder. Both request components listen to the same one.
        const Ref controller = object.Get<XRGrabInteractableItemController>();
        auto& onGrab = object.Add<ItemRequestPassengerStateOnSelected>();
        onGrab.controller = controller;
        onGrab.delayInSeconds = 1s;
        onGrab.state = "PassengerSelfieState";
        auto& onRelease = object.Add<ItemRequestPassengerInteractionOnRelease>();
        onRelease.controller = controller;
        onRelease.delayInSeconds = 1s;
        onRelease.interaction = ItemPassengerInteractionRequestEvent::PhoneReleased;
    });
    // Both streams write into one list, so the comparison also checks the order between a state
    // request and an interaction request.
    std::vector<std::string> requests;
    PassengerItemsProvider::ItemPassengerStateRequest().Subscribe(
        subscriptions, [&](const ItemPassengerStateRequestEvent& request) { requests.push_back(request.type); });
    PassengerItemsProvider::ItemPassengerInteractionRequest().Subscribe(
        subscriptions, [&](const ItemPassengerInteractionRequestEvent& request) { requests.push_back(request.type); });

    // Not held at the start counts as a release.
    Advance(1100ms);
    EXPECT_EQ(requests, std::vector<std::string>{"PhoneReleased"});

    // Counted from this grab, the state request falls due at 1.0 s and the release request at 0.3
    // + 1 = 1.3 s. The two advances end at 1.3 s, so both have arrived, the grab's first.
    hand.Select(Grip(item));
    Advance(300ms);
    hand.Release(Grip(item));
    Advance(1s);
    EXPECT_EQ(requests, (std::vector<std::string>{"PhoneReleased", "PassengerSelfieState", "PhoneReleased"}));

    // The item goes 0.2 s into the wait, 0.8 s before the request would be due. The two seconds
    // that follow would show it, so a count still at three means that it was dropped.
    hand.Select(Grip(item));
    Advance(200ms);
    item.Destroy();
    Advance(2s);
    EXPECT_EQ(requests.size(), 3u);
}

// Covers two holds of one button: the first is let go too early and must leave nothing behind, the
// second runs to its end with another hand meddling.
TEST_F(ItemPieces, AHeldButtonCompletesAtItsThirtyFirstTickAndALetGoOneStartsAgain) {
    auto& object = Object::Create("Button");
    auto& button = object.Add<PressAndHoldButton>();
    button.button = object.Add<GrabInteractable>();
    // The renderer sits on a child, so the button has to look below its own object to find the
    // face that shows the progress.
    auto& face = object.AddChild("Face").Add<MeshRenderer>(Mesh::Quad());
    // The recorded list keeps growing as values arrive, so the same reference is read again after
    // each step.
    const auto& progress = Record(button.OnHoldProgress());
    const auto& completions = Record(button.OnClickComplete());
    // Other code may log too, so only lines that begin with "Hold " are kept, and the whole
    // history is returned each time. Later expectations therefore repeat the earlier lines.
    const auto holdLog = [&] {
        std::vector<std::string> lines = Logged(LogType::Log);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Hold "); });
        return lines;
    };
    Step();
    // Only the face that was there at the start shows the progress.
    auto& lateFace = object.AddChild("Late face").Add<MeshRenderer>(Mesh::Quad());

    // Every hold starts by clearing what went before.
    hand.Select(*button.button);
    EXPECT_THAT(holdLog(), testing::ElementsAre("Hold cancel", "Hold start"));
    // One second is short of a full hold, which ends between 1.525 s and 1.575 s as the second
    // hold below shows. That puts the progress at roughly two thirds, hence the bound of 0.6.
    Advance(1s);
    EXPECT_GT(face.OwnMaterial()->progress, 0.6f);
    EXPECT_EQ(lateFace.OwnMaterial()->progress, 0);
    hand.Release(*button.button);
    Step();
    EXPECT_EQ(progress.back(), 0);
    EXPECT_EQ(face.OwnMaterial()->progress, 0);
    EXPECT_TRUE(completions.empty());
    EXPECT_THAT(holdLog(), testing::ElementsAre("Hold cancel", "Hold start", "Hold cancel"));

    // A second finger neither starts it again nor, leaving, ends it.
    const std::size_t before = progress.size();
    // The second hold lasts 500 + 1025 = 1525 ms without completing, and the next 50 ms complete
    // it. Had the other hand's visit started the hold again at 500 ms, only 1075 ms would have
    // counted and there would be no completion.
    hand.Select(*button.button);
    Advance(500ms);
    otherHand.Select(*button.button);
    otherHand.Release(*button.button);
    Advance(1025ms);
    EXPECT_TRUE(completions.empty());
    Advance(50ms);
    ASSERT_EQ(completions.size(), 1u);
    // The start, thirty ticks short of a whole, the whole, and the reset.
    EXPECT_EQ(progress.size() - before, 33u);
    EXPECT_EQ(progress[progress.size() - 2], 1);
    EXPECT_EQ(progress.back(), 0);
    // Three lines come from the first hold, and a cancel and a start from the second. Completing
    // adds no further line that begins with "Hold ", nor does the second hand.
    EXPECT_THAT(holdLog(), testing::SizeIs(5));
}

// Three buttons share one scene: a poked one with a served web link, a canvas one whose link has
// another scheme, and one for the store page. Labels are checked first, since the pokes come
// later.
TEST_F(ItemPieces, HeadsetLinkButtonsOpenTheirServedWebLinkOnceASecondAndTheStorePage) {
    RemoteValues remote;
    // No value is set for survey_caption, which gives the case of a missing label, while
    // survey_link is set but does not name a web address.
    remote.Set("news_caption", "Terminal news");
    remote.Set("news_link", "https://vantrel.invalid/news");
    remote.Set("survey_link", "file:///etc/passwd");
    Ref<RemoteConfigLinkPokeButton> news;
    Ref<RemoteConfigLinkUIButton> survey;
    Ref<RateUsPokeButton> rate;
    Object::Create("Lounge", [&](Object& lounge) {
        Object& poster = lounge.AddChild("News");
        news = poster.Add<RemoteConfigLinkPokeButton>();
        news->buttonTextRemoteConfigId = "news_caption";
        news->buttonLinkRemoteConfigId = "news_link";
        news->buttonText = poster.Add<ui::Text>("News");
        news->buttonInteractable = poster.Add<GrabInteractable>();
        Object& sign = lounge.AddChild("Screen").Add<ui::Canvas>().GetObject().AddChild("Survey");
        ui::Rect::Of(sign);
        survey = sign.Add<RemoteConfigLinkUIButton>();
        survey->buttonTextRemoteConfigId = "survey_caption";
        survey->buttonLinkRemoteConfigId = "survey_link";
        survey->buttonText = sign.Add<ui::Text>("Survey");
        // The press at (640, 360) further down has to land on this button, so its size and its
        // place on the canvas matter to the test.
        survey->button = sign.Add<ui::Button>().Sized(100, 100);
        Object& stars = lounge.AddChild("Rate");
        rate = stars.Add<RateUsPokeButton>();
        rate->buttonText = stars.Add<ui::Text>();
        rate->buttonInteractable = stars.Add<GrabInteractable>();
    });
    // Recording starts before the first press, so the single entry expected at the end also shows
    // that the news and survey buttons started no activity here.
    const auto& intents = Record(foundation::Xr::Get().activityStarted);
    Step();
    EXPECT_EQ(news->buttonText->GetText(), "Terminal news");
    // Nothing served: no label, rather than one the remote values did not give.
    EXPECT_EQ(survey->buttonText->GetText(), "");
    EXPECT_EQ(rate->buttonText->GetText(), "Rate us");

    // Each poke takes one step plus 400 ms, release included, which sets the spacing that the
    // limit of one opening a second is measured against.
    const auto poke = [&](Interactable& button) {
        hand.Select(button);
        Step();
        hand.Release(button);
        Advance(400ms);
    };
    // The pokes fall at about 0, 0.4, 0.8 and 1.2 s. The first opens the link, the next two come
    // within its second, and the fourth opens it again, which makes two.
    for (int i = 0; i < 4; ++i) poke(*news->buttonInteractable);
    EXPECT_EQ(std::ranges::count(Logged(LogType::Log), "Opening https://vantrel.invalid/news"), 2);
    ui::Interface::Get().Press(0, Vec2(640, 360));
    ui::Interface::Get().Release(0, Vec2(640, 360));
    EXPECT_THAT(Logged(LogType::Warning),
                testing::ElementsAre("A remote link that is not a web address was not opened"));
    poke(*rate->buttonInteractable);
    EXPECT_THAT(intents, testing::SizeIs(1));
}

// Takes one object through a cancelled respawn, a complete one and a disabled one. The saved place
// is x = 1 and the object is put at x = 5, so its position tells whether a respawn went through.
TEST_F(ItemPieces, ARespawnCutShortLeavesTheObjectWholeAndAbleToRespawnAgain) {
    Ref<Respawnable> respawnable;
    auto& object = Object::Create("Thing", [&](Object& thing) {
        thing.SetPosition({1, 0, 0});
        respawnable = thing.Add<Respawnable>();
        respawnable->saveInitialPosition = true;
        respawnable->poofable = scenes::AddPoof(thing);
    });
    // The object is moved only after this step, by which time its starting place has been saved.
    // Moving it earlier would risk saving x = 5 as its home.
    Step();
    object.SetPosition({5, 0, 0});

    // After 50 ms the respawn is under way and the flag is down. The second request arrives in
    // that state, and one cancel must still be enough to end everything.
    respawnable->RespawnImmediately();
    Advance(50ms);
    EXPECT_FALSE(respawnable->isRespawnEnable);
    respawnable->RespawnImmediately();
    respawnable->CancelRespawn();
    Step();
    // The cancel came before the move, so the object stays at x = 5. Its scale must be back at
    // one, because the effect may have shrunk it already, and the flag must be up for the next
    // request.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_TRUE(respawnable->isRespawnEnable);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));

    respawnable->RespawnImmediately();
    Advance(2s);
    EXPECT_EQ(object.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_TRUE(respawnable->isRespawnEnable);

    // While respawning is disabled a request is ignored rather than kept for later: two seconds,
    // enough for the complete run above, change nothing.
    respawnable->DisableRespawn();
    object.SetPosition({5, 0, 0});
    respawnable->RespawnImmediately();
    Advance(2s);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));
}

/// A body that is to stay kinematic after its respawn falls freely until it has reappeared whole, and then stays put.
TEST_F(ItemPieces, ARespawnThatForcesKinematicHoldsTheObjectWhereItReappeared) {
    // The box is one metre high with its centre at y = -0.5, so its top is at y = 0. The thing is
    // 0.2 m high and rests with its centre at 0.1.
    Object::Create("Floor").Add<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -0.5f, 0));
    Ref<Respawnable> respawnable;
    Ref<RigidBody> body;
    auto& object = Object::Create("Thing", [&](Object& thing) {
        thing.SetPosition({0, 1.5f, 0});
        thing.Add<BoxCollider>(Vec3(0.2f));
        body = thing.Add<RigidBody>();
        respawnable = thing.Add<Respawnable>();
        respawnable->saveInitialPosition = true;
        respawnable->forceKinematicOnRespawn = true;
        respawnable->poofable = scenes::AddPoof(thing);
    });
    Step();
    // Puts the thing on the floor, three metres from its saved place at height 1.5, so x tells
    // when it has moved back and y whether it has fallen again.
    object.SetPosition({3, 0.1f, 0});

    respawnable->RespawnImmediately();
    // Waits for a moment in the middle of the reappearance: the thing is already back near x = 0
    // and more than half its size, but the effect has not ended.
    ASSERT_TRUE(AdvanceUntil([&] { return object.Position().x < 1 && object.LocalScale().x > 0.5f; }, 5s));
    EXPECT_FALSE(respawnable->isRespawnEnable) << "still appearing";
    EXPECT_FALSE(body->IsKinematic()) << "only once it has reappeared";

    // The flag comes up when the respawn is over, and by then the body has to be kinematic. A
    // later switch would let it go on falling.
    ASSERT_TRUE(AdvanceUntil([&] { return respawnable->isRespawnEnable; }, 5s));
    EXPECT_TRUE(body->IsKinematic());
    const Vec3 reappeared = object.Position();
    // Resting on the floor would give about 0.1, so more than 0.2 means that the body was caught
    // on its way down. The exact comparison after two seconds shows that it has stopped there.
    EXPECT_GT(reappeared.y, 0.2f) << "it came back in the air";
    Advance(2s);
    EXPECT_EQ(object.Position(), reappeared);
}

/// What leaves the safe area comes back, unless a hand holds it or the part of it that left is one the area excuses.
TEST_F(ItemPieces, ASafeAreaSendsBackWhatLeavesItUnlessHeldOrExcused) {
    Object::Create("Safe area", [](Object& area) {
        // The box is centred on the origin and reaches one metre each way, so the things start
        // inside it and x = 5 is well outside.
        area.Add<BoxCollider>(Vec3(2)).AsTrigger();
        area.Add<RespawnRespawnableOnExit>().denylistTags = {"Excused"};
    });
    struct Case {
        // Used as the trace, so a failure names its case.
        std::string name;
        /// Worn by the object that knows its places, and by the part of it that collides.
        std::string objectTag, partTag;
        // Whether a hand holds the thing while it is carried out. The hand is then moved instead
        // of the thing.
        bool held;
        bool comesBack;
    };
    // The last two cases differ only in where the tag sits. The area looks at the part whose
    // collider left, so a tag on the object above it excuses nothing.
    const std::vector<Case> cases{
        {"dropped", "", "", false, true},
        {"held", "", "", true, false},
        {"its part excused", "", "Excused", false, false},
        {"only the object excused", "Excused", "", false, true},
    };
    for (const auto& [name, objectTag, partTag, held, comesBack] : cases) {
        SCOPED_TRACE(name);
        auto& thing = Object::Create("Thing", [&](Object& object) {
            if (!objectTag.empty()) object.AddTag(objectTag);
            // Kinematic, so gravity does not carry the thing out of the area before the test moves
            // it.
            object.Add<RigidBody>().SetKinematic(true);
            object.Add<GrabInteractable>();
            auto& part = object.AddChild("Part");
            if (!partTag.empty()) part.AddTag(partTag);
            part.Add<BoxCollider>(Vec3(0.2f));
            auto& respawnable = object.Add<Respawnable>();
            respawnable.saveInitialPosition = true;
            respawnable.poofable = object.Add<InstantPoofable>();
        });
        // Gives the area time to notice the thing inside. It has to have entered before its
        // leaving can count.
        Step(2);
        if (held) {
            hand.Select(Grip(thing));
            Step();
        }
        (held ? hand.GetObject() : thing).SetPosition({5, 0, 0});
        Step(5);
        // The saved place is the origin, where the thing was created. A thing that was not sent
        // back is about five metres away, so the margin of a centimetre cannot confuse the two.
        EXPECT_EQ(glm::distance(thing.Position(), Vec3(0)) < 0.01f, comesBack) << thing.Position().x;
        if (held) hand.Release(Grip(thing));
        // The hand goes back to the origin and the thing is removed before the next case.
        // Otherwise the next held thing would be taken by a hand that is already outside the area.
        hand.GetObject().SetPosition({});
        thing.Destroy();
        Step();
    }
}

// A switched-off controller misses what happens to its grab and keeps its last value, so Selected
// can differ from what the hand really does.
TEST_F(ItemPieces, AControllerFollowsItsGrabOnlyWhileEnabled) {
    auto& item = Holdable();
    auto& controller = *item.Get<XRGrabInteractableItemController>();
    hand.Select(Grip(item));
    EXPECT_TRUE(controller.Selected().Value());
    hand.Activate();
    EXPECT_TRUE(controller.Activated().Value());
    hand.Deactivate();

    // The release happens while the controller is off, so Selected still reads true although the
    // hand is empty. The fresh grab and release after enabling are heard and bring it to false.
    controller.SetEnabled(false);
    hand.Release(Grip(item));
    EXPECT_TRUE(controller.Selected().Value());
    controller.SetEnabled(true);
    hand.Select(Grip(item));
    hand.Release(Grip(item));
    EXPECT_FALSE(controller.Selected().Value());
}

// Runs the same checks over a table of effects. Each is subscribed to once for hiding and once for
// showing, and must end on its exact frame, leave the scale as it was and show the puffs the table
// names.
TEST_F(ItemPieces, EachPoofableShowsAndHidesItsObjectInItsOwnTimeWithItsOwnPuff) {
    struct Variant {
        std::string name;
        // Adds the effect under test and sets it up. The template is passed to each variant, and
        // those without a puff ignore it.
        std::function<BasePoofable&(Object&, ObjectTemplate)> add;
        /// How long each way takes, in frames.
        int frames;
        // Puffs for one direction. A full round hides and shows, so the total expected is twice
        // this.
        int puffsEachWay;
    };
    const std::vector<Variant> variants{
        {"instant", [](Object& object, ObjectTemplate) -> BasePoofable& { return object.Add<InstantPoofable>(); }, 0,
         0},
        // Its puff shows even when puffs are not wanted.
        {"instant with particles",
         [](Object& object, ObjectTemplate puff) -> BasePoofable& {
             auto& poof = object.Add<InstantPoofableWithParticles>();
             poof.particlePrefab = std::move(puff);
             poof.SetParticleVisibleAs(false);
             return poof;
         },
         1, 1},
        {"single",
         [](Object& object, ObjectTemplate puff) -> BasePoofable& {
             auto& poof = object.Add<SinglePoofable>();
             poof.particlePrefab = std::move(puff);
             return poof;
         },
         0, 1},
        {"single without puffs",
         [](Object& object, ObjectTemplate puff) -> BasePoofable& {
             auto& poof = object.Add<SinglePoofable>();
             poof.particlePrefab = std::move(puff);
             poof.SetParticleVisibleAs(false);
             return poof;
         },
         0, 0},
        {"scaling without particles",
         [](Object& object, ObjectTemplate) -> BasePoofable& {
             auto& poof = object.Add<SingleScalePoofableNoParticle>();
             // Half a second is 25 frames in the table, so a frame of the tests lasts 20 ms.
             poof.poofDuration = 500ms;
             return poof;
         },
         25, 0},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        puffs = 0;
        Ref<BasePoofable> poofable;
        auto& object = Object::Create("Thing", [&](Object& thing) {
            // A scale other than one shows whether the effect restores the object's own scale: one
            // that ended at one would fail the check below.
            thing.SetLocalScale(2);
            poofable = variant.add(thing, CountedPuff());
        });
        Step();
        // The effect starts on subscription, not on the call. Thirty frames would be enough for
        // the slowest variant's 25, so an object still active shows that nothing ran.
        std::ignore = poofable->PoofOut();
        Step(30);
        EXPECT_TRUE(object.IsActiveSelf()) << "unsubscribed";

        // Record subscribes and so starts the effect. Until the last frame the object must be
        // active in both directions: still there while it hides, and already there while it
        // appears.
        const auto runs = [&](const Observable<Unit>& effect, bool shows) {
            const auto& ended = Record(effect);
            if (variant.frames > 1) {
                Step(variant.frames - 1);
                EXPECT_TRUE(ended.empty());
                EXPECT_EQ(object.IsActiveSelf(), true);
            }
            // For 25 frames this is the last one after 24. For none it steps nothing, so the
            // effect must have ended during the subscription itself.
            Step(variant.frames > 0 ? 1 : 0);
            EXPECT_EQ(ended.size(), 1u);
            EXPECT_EQ(object.IsActiveSelf(), shows);
        };
        runs(poofable->PoofOut(), false);
        runs(poofable->PoofIn(), true);
        EXPECT_EQ(object.LocalScale(), Vec3(2));
        EXPECT_EQ(puffs, 2 * variant.puffsEachWay);
        object.Destroy();
    }
}

// The puff and the toggle are separate matters: showing an object that is shown already still
// puffs, hiding a hidden one does not, and a puff that throws must not keep the object from being
// hidden.
TEST_F(ItemPieces, AnInstantPuffShowsOverWhatIsShownAndAFailedOneStopsNoLaterToggle) {
    bool puffFails = false;
    Ref<InstantPoofableWithParticles> poofable;
    auto& object = Object::Create("Thing", [&](Object& thing) {
        poofable = thing.Add<InstantPoofableWithParticles>();
        // The builder looks at the flag each time it runs, so the test can make a single puff fail
        // and let later ones work on the same component.
        poofable->particlePrefab = ObjectTemplate{"Puff", [&](Object&) {
                                                      if (puffFails) throw InvalidOperationException("No puff today");
                                                      ++puffs;
                                                  }};
    });
    Step();
    // Subscribing starts the effect, and one step is enough because this effect takes one frame.
    const auto run = [&](const Observable<Unit>& effect) {
        std::ignore = Record(effect);
        Step();
    };
    run(poofable->PoofIn());
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(puffs, 1);

    puffFails = true;
    run(poofable->PoofOut());
    EXPECT_FALSE(object.IsActiveSelf());
    // Takes the one failure out of the collected exceptions. The object was hidden all the same,
    // and the counter stayed at one because the throw comes before the increment.
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
    puffFails = false;
    // What is hidden already gets no puff.
    run(poofable->PoofOut());
    EXPECT_EQ(puffs, 1);

    run(poofable->PoofIn());
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(puffs, 2);
}

// Follows two elements on a time line. Hiding goes from the last added to the first, with the
// total time shared between them and a pause before the effect ends.
TEST_F(ItemPieces, AMultiPoofableTakesItsElementsBackInReverseAndShowsTheRestAtOnceWhenOneFails) {
    Ref<MultiPoofable> poofable;
    std::vector<std::string> seen;
    auto& board = Object::Create("Board", [&](Object& object) {
        poofable = object.Add<MultiPoofable>();
        poofable->particlePrefab = CountedPuff();
        // One second over two elements gives 500 ms each. With the pause of 500 ms the hiding ends
        // at 1.5 s, and the advances look at 0.4, 0.6, 1.1 and 1.6 s.
        poofable->duration = 1s;
        poofable->delayAfterPoof = 500ms;
    });
    Object& left = board.AddChild("Left");
    Object& right = board.AddChild("Right");
    poofable->Add(left);
    // The first callback runs when the element's turn begins, the second when it is done, with the
    // state it ended in. Both write into one list, so their order is checked as well.
    poofable->Add(
        right, [&] { seen.push_back("right goes"); },
        [&](bool shown) { seen.push_back(shown ? "right shown" : "right hidden"); });
    // Adding the same element twice keeps one entry at its first place. A second entry at the end
    // would make left go before right and bring a third puff.
    poofable->Add(left);
    EXPECT_TRUE(poofable->PoofablesContain(left));

    const auto& hidden = Record(poofable->PoofOut());
    Advance(400ms);
    EXPECT_THAT(seen, testing::ElementsAre("right goes"));
    EXPECT_TRUE(left.IsActiveSelf());
    Advance(200ms);
    EXPECT_THAT(seen, testing::ElementsAre("right goes", "right hidden"));
    Advance(500ms);
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_TRUE(hidden.empty());
    Advance(500ms);
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_EQ(puffs, 2);

    // Without a puff to show, the first element fails: it stays as it was, the next is shown at once, and the
    // effect ends without a value.
    poofable->particlePrefab.reset();
    seen.clear();
    // An effect that ends without a value would leave the list empty, just like one that is still
    // running. DefaultIfEmpty supplies a value at the end, so a single 0 shows that it has
    // finished.
    const auto& shown = Record(poofable->PoofIn().DefaultIfEmpty({}).Select([] { return 0; }));
    Step();
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_THAT(seen, testing::ElementsAre("right shown"));
    EXPECT_EQ(right.LocalScale(), Vec3(0));
    EXPECT_THAT(shown, testing::ElementsAre(0));
    EXPECT_THAT(Logged(LogType::Error), testing::SizeIs(1));

    // Removes one element by itself and the rest together, so neither way may depend on the other
    // having emptied the list.
    poofable->Remove(left);
    poofable->ClearPoofables();
    EXPECT_FALSE(poofable->PoofablesContain(right));
}

// The wait starts when the last hand lets go and is dropped at each new grab. The same steps run
// for a fixed destination and for a random choice among two.
TEST_F(ItemPieces, ATimedRespawnWaitsForTheLastHandAndStartsOverAtEachGrab) {
    Ref<Object> left, right;
    Object::Create("Shelf", [&](Object& shelf) {
        // The two places differ in both position and direction, so a respawn that took the place
        // but not its rotation would be noticed.
        left = shelf.AddChild("Left", {-1, 1, 0}, Euler(0, 90, 0));
        right = shelf.AddChild("Right", {1, 1, 0}, Euler(0, -90, 0));
    });
    struct Variant {
        std::string name;
        std::function<TimedRespawn&(Object&)> add;
        std::vector<Pose> destinations;
    };
    const std::vector<Variant> variants{
        {"to where it started",
         [](Object& object) -> TimedRespawn& { return object.Add<RespawnOnRelease>(); },
         {Pose{{0, 1, 2}}}},
        // Its places may be filled in after they were handed over.
        {"to any of its places",
         [&](Object& object) -> TimedRespawn& {
             auto& respawn = object.Add<RespawnOnRandomPositionOnRelease>();
             // The list is shared, not copied: it is still empty when the component gets it and is
             // filled afterwards, so the component has to read it when it respawns.
             const auto places = std::make_shared<RespawnPositions>();
             respawn.SetSpawnPositions(places);
             places->assign({left, right});
             return respawn;
         },
         {left->GetPose(), right->GetPose()}},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        Ref<TimedRespawn> respawn;
        auto& thing = Object::Create("Thing", [&](Object& object) {
            object.SetPosition({0, 1, 2});
            object.Add<GrabInteractable>();
            respawn = variant.add(object);
            respawn->poofable = object.Add<InstantPoofable>();
        });
        // The choice may be random, so being at any listed place counts. Position and facing must
        // match the same entry, which rules out a mixture of two places.
        const auto isBack = [&] {
            return std::ranges::any_of(variant.destinations, [&](const Pose& pose) {
                return glm::distance(thing.Position(), pose.position) < 0.001f &&
                       glm::distance(thing.Forward(), pose.rotation * axis::Forward) < 0.001f;
            });
        };
        Step();
        hand.Select(Grip(thing));
        otherHand.Select(Grip(thing));
        Step();
        thing.SetPosition({3, 0, 3});
        hand.Release(Grip(thing));
        // Six seconds is longer than the whole wait, so an early start at the first hand's release
        // would show here.
        Advance(6s);
        EXPECT_FALSE(isBack()) << "still in a hand";

        otherHand.Release(Grip(thing));
        Advance(4s);
        EXPECT_FALSE(isBack());
        // A brief grab four seconds into the wait. Without a fresh start the thing would be back
        // one second later, but four more seconds must still find it away.
        hand.Select(Grip(thing));
        hand.Release(Grip(thing));
        thing.SetPosition({3, 0, 3});
        Advance(4s);
        EXPECT_FALSE(isBack()) << "the wait starts over";
        // Together with the four seconds before, this makes 5.1 s since the last release. The wait
        // therefore ends somewhere between 4 s and 5.1 s.
        Advance(1100ms);
        EXPECT_TRUE(isBack());
        thing.Destroy();
    }
}

// No poofable is set here, so the move cannot rely on an effect to carry it out, and the object
// must end up active.
TEST_F(ItemPieces, ATimedRespawnWithoutAnEffectMovesTheObjectAtOnce) {
    auto& thing = Object::Create("Thing", [](Object& object) {
        object.SetPosition({0, 1, 2});
        object.Add<GrabInteractable>();
        object.Add<RespawnOnRelease>().timeToRespawn = 1s;
    });
    Step();
    hand.Select(Grip(thing));
    thing.SetPosition({3, 0, 3});
    hand.Release(Grip(thing));
    Advance(1100ms);
    EXPECT_EQ(thing.Position(), Vec3(0, 1, 2));
    EXPECT_TRUE(thing.IsActiveSelf());
}

// Runs the same movement with the option off and on and compares the frames in which pulses came.
TEST_F(ItemPieces, AHoldingHandPulsesEachCentimetreItMovesOnlyForAnObjectThatAsksForIt) {
    // Each run builds its own hand and object and destroys them at the end, so the second run's
    // distances and pulses do not include the first's.
    const auto pulseFrames = [&](bool hapticWhenIsGrabbed) {
        auto& holder = Object::Create("Haptic hand");
        auto& holding = holder.Add<Hand>(HandSide::Right);
        auto& grabber = holder.Add<HapticGrabber>();
        grabber.xrBaseController = holding;
        grabber.hasHapticMove = true;
        const auto& pulses = Record(holder.Add<Haptics>().OnPulse());
        auto& thing = Holdable([&](Object& object) {
            auto& haptic = object.Add<HapticGrabbable>();
            haptic.xrGrabInteractable = object.Get<GrabInteractable>();
            haptic.hapticWhenIsGrabbed = hapticWhenIsGrabbed;
        });
        Step();
        holding.Select(Grip(thing));
        std::vector<int> frames;
        for (int frame = 1; frame <= 9; ++frame) {
            const std::size_t before = pulses.size();
            // The hand moves 4 mm a frame and a pulse needs 10 mm. From a pulse, three frames make
            // 12 mm, hence 3, 6 and 9. Fixed marks at each 10 mm would give 3, 5 and 8, and 4 mm
            // measured from frame to frame would give none.
            holder.SetPosition({0.004f * float(frame), 0, 0});
            Step();
            if (pulses.size() > before) frames.push_back(frame);
        }
        // Asked for or not, the held object can still jolt its hand.
        const std::size_t before = pulses.size();
        // A direct request does not go through the movement option, so it must reach the holding
        // hand in both runs.
        thing.Get<HapticGrabbable>()->SendHapticImpulse();
        EXPECT_EQ(pulses.size(), before + 1);
        EXPECT_FLOAT_EQ(pulses.back().amplitude, 0.8f);

        holding.Release(Grip(thing));
        // A jump of a metre is far over the distance for a pulse, so silence here can only come
        // from the empty hand.
        holder.SetPosition({1, 0, 0});
        Step();
        EXPECT_EQ(pulses.size(), before + 1) << "a hand that let go is still";
        holder.Destroy();
        thing.Destroy();
        return frames;
    };
    EXPECT_THAT(pulseFrames(false), testing::IsEmpty());
    // Measured from the last pulse, not from the last frame.
    EXPECT_THAT(pulseFrames(true), testing::ElementsAre(3, 6, 9));
}

// The filter refuses a second hand without disturbing the first, and must forget a hand on release
// so that either can take the object later.
TEST_F(ItemPieces, AOneHandObjectRefusesASecondHandUntilTheFirstLetsGo) {
    auto& cup =
        Holdable([](Object& object) { object.Get<GrabInteractable>()->filters = {object.Add<OneHandSelectable>()}; });
    Step();
    ASSERT_TRUE(hand.Select(Grip(cup)));
    EXPECT_FALSE(otherHand.Select(Grip(cup)));
    EXPECT_EQ(Grip(cup).Holder().Get(), &hand);
    hand.Release(Grip(cup));
    ASSERT_TRUE(otherHand.Select(Grip(cup)));
    otherHand.Release(Grip(cup));
    EXPECT_TRUE(hand.Select(Grip(cup))) << "the first hand may take it again";
}

// The bag has two solid colliders and one trigger, listed in the order root, handle, reach. Its
// colliders are looked up at the time of the call, so one that has been destroyed must do no harm.
TEST_F(ItemPieces, AnItemSwitchesItsCollidersAsTheyAreNowAndLeavesThemAloneOnceItIsGoing) {
    Ref<PassengerItem> item;
    auto& bag = Object::Create("Bag", [&](Object& root) {
        item = root.Add<PassengerItem>();
        root.Add<BoxCollider>(Vec3(0.3f));
        root.AddChild("Handle").Add<BoxCollider>(Vec3(0.1f));
        root.AddChild("Reach").Add<SphereCollider>(0.4f).AsTrigger();
    });
    Step();
    const auto enabled = [&] {
        std::vector<bool> flags;
        for (const auto& collider : bag.GetAllInChildren<Collider>(Inactive::Include))
            flags.push_back(collider->IsEnabled());
        return flags;
    };
    // The second argument is not the new state of the triggers: with true the trigger keeps its
    // state while the solid ones go off, and the later call with false leaves it on.
    item->SetCollidersEnabledAs(false, true);
    EXPECT_THAT(enabled(), testing::ElementsAre(false, false, true));

    bag.Find("Handle")->Destroy();
    Step();
    item->SetCollidersEnabledAs(true, false);
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true));

    // There is no step after this, so the colliders can still be read. The item already knows that
    // it is going and must ignore the call that would switch them off.
    bag.Destroy();
    item->SetCollidersEnabledAs(false, false);
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true));
}

// Counts hands rather than grabs: the components come back when nobody holds the lamp, not at the
// first release.
TEST_F(ItemPieces, ComponentsSwitchedOffByAGrabStayOffUntilTheLastHandLetsGo) {
    auto& lamp = Holdable([](Object& object) {
        auto& off = object.Add<DisableComponentsOnGrab>();
        off.grabInteractable = object.Get<GrabInteractable>();
        off.components = {object.Add<InstantPoofable>(), object.Add<OneHandSelectable>()};
    });
    // A copy of the list, so the test can ask the components for their state without going through
    // the lamp again.
    const auto components = lamp.Get<DisableComponentsOnGrab>()->components;
    const auto allEnabled = [&](bool enabled) {
        return std::ranges::all_of(components, [&](const auto& each) { return each->IsEnabled() == enabled; });
    };
    Step();
    hand.Select(Grip(lamp));
    otherHand.Select(Grip(lamp));
    EXPECT_TRUE(allEnabled(false));
    hand.Release(Grip(lamp));
    EXPECT_TRUE(allEnabled(false));
    otherHand.Release(Grip(lamp));
    EXPECT_TRUE(allEnabled(true));
}

// An item made of several bodies has to act as one: kinematic state and grabbing apply to all
// pieces, grabs of different pieces are reported by the item, and removing it first empties the
// hands.
TEST_F(ItemPieces, AJointedItemIsTakenByAnyPieceAndLetGoByEveryHandBeforeItGoes) {
    Ref<RagdollPassengerItem> item;
    auto& snake = Object::Create("Snake", [&](Object& root) {
        item = root.Add<RagdollPassengerItem>();
        item->respawnable = root.Add<Respawnable>();
        item->itemCategories = {PassengerItemCategory::Illegal};
        // Pieces 0.18 m long stand 0.2 m apart, which leaves 0.02 m between neighbours so that
        // they do not start inside each other.
        for (const float z : {0.f, 0.2f, 0.4f}) {
            auto& piece = root.AddChild("Piece", {0, 1, z});
            piece.Add<BoxCollider>(Vec3(0.1f, 0.1f, 0.18f));
            item->rigidbodies.emplace_back(piece.Add<RigidBody>(0.2f));
            item->grabInteractables.emplace_back(piece.Add<GrabInteractable>());
        }
        // Starts at one because each piece is joined to the one before it: three pieces get two
        // joints. The bodies must all be in the list by then.
        for (std::size_t i = 1; i < item->rigidbodies.size(); ++i) {
            item->rigidbodies[i]->GetObject().Add<Joint>(*item->rigidbodies[i], *item->rigidbodies[i - 1]).turn = {
                {-40, -40, -40}, {40, 40, 40}};
        }
    });
    // Copied now, because the object is gone when the name is searched for at the end.
    const std::string name = snake.Name();
    Step();
    item->Init(PassengerItemType::OnLuggage, {}, "snake", 51);
    const auto& grabs = Record(item->OnGrabbed());
    const auto& reported = Record(PassengerItemsProvider::OnIllegalItemGrabbed());
    EXPECT_FALSE(item->IsLegal());

    item->SetKinematicAs(true);
    EXPECT_TRUE(std::ranges::all_of(item->rigidbodies, [](const auto& body) { return body->IsKinematic(); }));
    item->SetGrabbable(false);
    EXPECT_FALSE(hand.Select(*item->grabInteractables[0]));
    item->SetGrabbable(true);

    // Two hands on two different pieces give two grabs and two reports, since the item counts each
    // hand and not only the first.
    hand.Select(*item->grabInteractables[0]);
    otherHand.Select(*item->grabInteractables[2]);
    EXPECT_EQ(grabs.size(), 2u);
    EXPECT_EQ(reported.size(), 2u);

    // The hands must be empty at once, before any step, so that neither is left holding a piece
    // that goes. The second call, made while the item is already going, must be tolerated.
    item->DestroyObjectSafely();
    EXPECT_TRUE(hand.IsEmpty() && otherHand.IsEmpty());
    item->DestroyObjectSafely();
    Step();
    EXPECT_FALSE(item);
    EXPECT_FALSE(Scenes::FindObject(name));
}

/// The headset's way to face what one looks at: a button pressed by a fingertip, or the rack's own control.
class Recentring : public ItemPieces {
protected:
    // The camera is tilted by 35 degrees as well, so a recentring that copied its whole rotation
    // would tip the rig and be noticed.
    void Look(float yaw) { eye.SetRotation(Euler(35, yaw, 0)); }
    float Heading() const { return EulerAngles(rig.Rotation()).y; }

    static Object& Eye() {
        auto& eye = Object::Create("Eye");
        eye.Add<Camera>();
        return eye;
    }

    // The button finds the rig by this name, which is why the last recentring test renames it. The
    // eye is made separately and not as a child of the rig, so turning the rig does not change
    // where the eye looks.
    Object& rig = Object::Create(std::string(foundation::PlayerRigName));
    Object& eye = Eye();
};

TEST_F(Recentring, TheRackTurnsTheRigLevelToWhereTheCameraLooks) {
    auto& rack = Object::Create("Rack").Add<PremiumItemsShopMachineView>();
    Look(70);
    // The rack has no rig yet, so it must warn and leave the heading at zero. The rack gets its
    // rig from a field and not by name.
    rack.Recenter();
    EXPECT_NEAR(Heading(), 0, 0.01f);
    EXPECT_THAT(Logged(LogType::Warning), testing::ElementsAre("PlayerTransform not set"));

    rack.playerTransform = rig;
    rack.Recenter();
    EXPECT_NEAR(Heading(), 70, 0.01f);
    EXPECT_NEAR(EulerAngles(rig.Rotation()).x, 0, 0.01f);
    // Looking straight down gives no way to face: the rig is set straight.
    eye.SetRotation(Euler(90, 70, 0));
    // The rig stood at 70 from the call before, so a heading of zero shows that it was turned back
    // and not just left alone.
    rack.Recenter();
    EXPECT_NEAR(Heading(), 0, 0.01f);
}

// Presses come at 0, 0.3 and 0.6 s while the camera looks to 30, 60 and 90 degrees. The heading
// tells which press counted: 30 means the first alone.
TEST_F(Recentring, AFingerThatPressesThreeTimesInASecondTurnsTheRigOnce) {
    auto& button = Object::Create("Recentre", [](Object& object) {
        object.Add<RecenterCameraOnPressButton>().button = object.Add<PressInteractable>();
    });
    auto& press = *button.Get<PressInteractable>();
    Step();
    Look(30);
    hand.Press(press);
    for (const float yaw : {60.f, 90.f}) {
        Advance(300ms);
        Look(yaw);
        hand.Press(press);
    }
    EXPECT_NEAR(Heading(), 30, 0.01f);
    // Now 1.6 s after the press that counted, so the next one is accepted and takes the current
    // direction of 90.
    Advance(1s);
    hand.Press(press);
    EXPECT_NEAR(Heading(), 90, 0.01f);
}

TEST_F(Recentring, WithoutARigTheButtonSaysSoAndIgnoresPresses) {
    // Renamed before the button is built, so its search by name finds no rig.
    rig.SetName("Somebody");
    std::vector<std::string> about;
    // Notes which object each warning is about. The hook is declared after the list it writes to,
    // so it goes first at the end of the test.
    const LogHook hook([&](const LogEntry& entry) {
        if (entry.type == LogType::Warning) about.push_back(entry.context);
    });
    const auto press = Object::Create("Recentre", [](Object& object) {
                           object.Add<RecenterCameraOnPressButton>().button = object.Add<PressInteractable>();
                       }).Get<PressInteractable>();
    Step();
    Look(45);
    // The log below still holds one warning after this press, so the complaint is made once at the
    // start and not again for each press.
    hand.Press(*press);
    EXPECT_NEAR(Heading(), 0, 0.01f);
    EXPECT_THAT(Logged(LogType::Warning), testing::ElementsAre("PlayerTransform not set"));
    EXPECT_THAT(about, testing::ElementsAre("Recentre"));
}

// Only the visual child is scaled, so the collider that touches the area keeps its size and the
// shrinking cannot push the tool out of the area again.
TEST_F(ItemPieces, ABigToolLooksSmallWhileItIsInAShrinkArea) {
    Object::Create("Holster", [](Object& area) {
        area.AddTag(std::string(foundation::tags::ShrinkArea));
        area.Add<BoxCollider>(Vec3(1)).AsTrigger();
    });
    Ref<ShrinkOnEnterArea> shrink;
    auto& tool = Object::Create("Flamethrower", [&](Object& object) {
        object.SetPosition({3, 0, 0});
        object.Add<SphereCollider>(0.1f);
        // Kinematic, so the tool stays where the test puts it, while the physics can still report
        // the touch with the trigger.
        object.Add<RigidBody>().SetKinematic(true);
        shrink = object.Add<ShrinkOnEnterArea>();
        shrink->visuals = object.AddChild("Visual");
        shrink->smallScale = Vec3(0.4f);
        shrink->bigScale = Vec3(1.2f);
    });
    Step(3);
    // Before the first visit the visual keeps its own scale of one. Leaving the area later sets
    // the big scale of 1.2 and does not bring back this first value.
    EXPECT_EQ(shrink->visuals->LocalScale(), Vec3(1));
    tool.SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(shrink->visuals->LocalScale(), Vec3(0.4f));
    tool.SetPosition({3, 0, 0});
    Step(3);
    EXPECT_EQ(shrink->visuals->LocalScale(), Vec3(1.2f));
}

}  // namespace
}  // namespace velmora::items
