/*
 * Puts passengers into behaviour states and checks the pose, voice, falls and verdicts that
 * follow. A test brings travellers in with Receive or Board, then acts on them through a state
 * request by name, a thrown ball, a verdict or a published event, and reads the result from the
 * state machine, the animator and the recorded requests. Waits add up from one step to the next
 * and often sit just short of or just past a limit, so changing one moves all later checks. The
 * voice requests of a whole test gather in one list.
 */
#include "engine/physics/rigid_body.h"
#include "passengers/api/voice.h"
#include "passengers/behaviour/bomb_states.h"
#include "passengers/body/ragdoll_hits.h"
#include "passengers/booth_test.h"
#include "passengers/voice/voice_view.h"

namespace velmora::passengers {
namespace {

using items::PassengerItemsProvider;

class Behaviour : public BoothTest {
protected:
    std::string Clip() const { return FrontBody().animator->CurrentState().name; }

    void ReceiveStubborn() {
        const auto passenger = Traveller();
        passenger->isStubborn = true;
        Receive(passenger);
        Judge(false);
        // A failed ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(Reaches("PassengerStubbornState"));
    }

    /// Whether it knocks him down.
    bool Throw(float mass, float speed, std::string_view muscle = "Chest", const Builder& extra = {}) {
        // The aim is taken once, before the ball exists. The ball starts 0.6 in front of that
        // point and flies along z, without gravity to bend its path.
        const Vec3 target = FrontBody().puppet->MuscleOf(muscle).collider->WorldBounds().Center();
        Object& ball = Object::Create("Ball", [&](Object& object) {
            object.SetPosition(target - Vec3(0, 0, 0.6f)).Add<SphereCollider>(0.05f);
            auto& body = object.Add<RigidBody>(mass);
            body.useGravity = false;
            body.SetVelocity({0, 0, speed});
            // Runs last, so it can add to or override the finished ball, as the minimum mass
            // filter does below.
            if (extra) extra(object);
        });
        // Even the slowest throw used here, at 1.5, covers the 0.6 in 0.4 s and so lands within
        // this second. The ball is then removed so that it cannot strike again later in the test.
        Advance(1s);
        ball.Destroy();
        return !FrontBody().puppet->IsAlive();
    }

    // Recording starts with the fixture, before the test body, so lines spoken on arrival are
    // included and back() is the latest request of the whole test.
    const std::vector<GenericAudioRequest>& lines = Record(PassengerVoiceProvider::OnGenericAudioRequest());
};

TEST_F(Behaviour, EachTimedReactionPlaysItsClipAndItsLineAndEnds) {
    // An empty line marks a reaction that must stay silent.
    const struct {
        const char* state;
        const char* clip;
        std::string line;
        Seconds duration;
    } reactions[]{
        {"PassengerPainState", "Pain", "hurt", 1.5s},
        {"PassengerStickyState", "Sticky", "thats_sticky", 2.23s},
        {"PassengerBoomerangState", "Boomerang", "lets_play", 5.38s},
        {"PassengerMarakaState", "Maracas", "love_music", 2.26s},
        {"PassengerEatState", "Eat", "eat", 3.28s},
        {"PassengerPepperState", "Pepper", "suffers", 6.6s},
        {"PassengerFlashedState", "Flashed", "", 5.7s},
        {"PassengerHornState", "Horn", "", 4s},
        {"PassengerTaserState", "Electrocuted", "electrocution", 6.55s},
        {"PassengerBurntState", "Burning", "suffers", 7.55s},
    };
    Receive(Traveller());
    for (const auto& [state, clip, line, duration] : reactions) {
        SCOPED_TRACE(state);
        // A line left over from the previous row would otherwise count as this one's.
        FrontBody().passengerVoiceView->audioSource->Stop();
        Ask(state);
        Advance(0.2s);
        EXPECT_EQ(Clip(), clip);
        EXPECT_EQ(FrontBody().passengerVoiceView->audioSource->IsPlaying(), !line.empty());
        if (!line.empty()) EXPECT_EQ(lines.back().audioMoment, line);

        // Asked for in mid-reaction, the dance must be dropped and not queued: the next state has
        // to be idle. With the 0.2 s above, the check falls 0.2 s before the end, and idle must
        // follow within 0.5 s. For pain, 1.5 s long, that means still in pain at 1.3 s and idle by
        // 1.8 s.
        Ask("PassengerDanceState");
        Advance(duration - 0.4s);
        EXPECT_TRUE(IsIn(state)) << "other requests are lost meanwhile";
        EXPECT_TRUE(Reaches("PassengerIdleState", 0.5s));
    }
}

TEST_F(Behaviour, AHeldReactionEndsASecondAfterItsOwnRelease) {
    Receive(Traveller());
    Ask("PassengerSelfieState");
    // The release of another item must not end the selfie, and ten seconds more show that it does
    // not run out by itself in that time.
    PassengerItemsProvider::ItemPassengerInteractionRequest().OnNext({"RadioReleased"});
    Advance(10s);
    EXPECT_EQ(Clip(), "Selfie");

    PassengerItemsProvider::ItemPassengerInteractionRequest().OnNext({"PhoneReleased"});
    Advance(1.1s);
    EXPECT_TRUE(IsIn("PassengerIdleState"));
    EXPECT_EQ(Clip(), "Idle3");
}

TEST_F(Behaviour, VoodooShrinksTheHeadForAWhile) {
    Receive(Traveller());
    const Object& head = *FrontBody().head->headTransform;
    Ask("PassengerWoodooState");
    // The head is small at 2 s and back to full size by 3.5 s, so the spell has to end between
    // these two checks.
    Advance(2s);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 0.3f);
    Advance(1.5s);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 1);
}

TEST_F(Behaviour, AStampedPassengerNoLongerReacts) {
    Receive(Traveller());
    Judge(true);
    Ask("PassengerPainState");
    EXPECT_TRUE(IsIn("PassengerIdleState"));
}

TEST_F(Behaviour, AnUnknownStateIsReportedAndChangesNothing) {
    Receive(Traveller());
    Ask("PassengerJugglingState");
    EXPECT_TRUE(IsIn("PassengerIdleState"));
    // Contains compares whole log entries, so the text has to match down to its last bracket.
    EXPECT_THAT(Logged(LogType::Error),
                testing::Contains("[PassengerStateMachine] State not found: PassengerJugglingState]"));
}

TEST_F(Behaviour, APartOfANameFindsTheFirstStateInOrder) {
    // The bomb states come before the reactions that are named in scene data.
    Receive(Traveller());
    // This fragment also occurs in PassengerFlashedState, so the result depends on the order in
    // which the states are searched.
    Ask("edState");
    EXPECT_TRUE(Front().Presenter().StateMachine().IsInState<PassengerScaredState>());
}

TEST_F(Behaviour, AStubbornPassengerLeavesOnceAHardBlowHasFelledHim) {
    const auto& intimidations = Record(PassengerProvider::OnPassengerIntimidated());
    ReceiveStubborn();
    // Mass and speed each have their own threshold. 0.4 at 5 is too light and 2 at 1.5 too slow,
    // yet 0.5 at 3 fells him below, although its momentum of 1.5 is less than their 2 and 3. The
    // third ball is heavy and fast enough, but its own filter asks for a mass of 3.
    EXPECT_FALSE(Throw(0.4f, 5));
    EXPECT_FALSE(Throw(2, 1.5f));
    EXPECT_FALSE(Throw(2, 5, "Chest", [](Object& ball) { ball.Add<CollisionFilter>().minMass = 3; }));
    // Stubbornness does not wear off with waiting; only the blow below ends it.
    Advance(20s);
    ASSERT_TRUE(IsIn("PassengerStubbornState"));

    ASSERT_TRUE(Throw(0.5f, 3));
    Advance(1.5s);
    EXPECT_LT(FrontBody().head->headTransform->Position().y, 0.5f);
    // While he is already down, a second fall is refused.
    EXPECT_FALSE(FrontBody().TryFall());

    ASSERT_TRUE(Reaches("PassengerLeaveToDetentionState", 3s));
    Advance(1s);
    EXPECT_GT(FrontBody().head->headTransform->Position().y, 1);
    // The whole sequence of blow, fall and getting up counts as one intimidation.
    EXPECT_EQ(intimidations.size(), 1u);
}

TEST_F(Behaviour, AnIntimidatedPassengerLeavesWithoutAProtest) {
    ReceiveStubborn();
    Ask("PassengerPainState");
    EXPECT_TRUE(IsIn("PassengerStubbornState"));

    Ask("PassengerPepperState");
    // Just past the 6.6 s that pepper lasts. Pain left him stubborn, but pepper makes him accept,
    // so the verdict comes through and the last line is the acceptance.
    Advance(6.7s);
    EXPECT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(lines.back().audioMoment, "intimidation_accepted_pepper");
}

TEST_F(Behaviour, AVerdictGivenDuringATaserIsAppliedOnce) {
    const auto passenger = Traveller();
    passenger->isStubborn = true;
    Receive(passenger);
    Ask("PassengerTaserState");
    Judge(false);
    // Still within the 6.55 s of the taser, so the verdict has to wait for the reaction to end
    // before it makes him stubborn.
    Advance(4s);
    EXPECT_TRUE(IsIn("PassengerTaserState"));
    ASSERT_TRUE(Reaches("PassengerStubbornState"));

    FrontBody().TryFall();
    EXPECT_TRUE(AdvanceUntil([&] { return !verdicts.empty(); }, 15s));
}

TEST_F(Behaviour, OneWhoWasBlownFarAwayComesBackWhereHeStood) {
    Receive(Traveller());
    const auto& wakeUps = Record(Front().OnPassengerWakeUp());
    const Object& hips = FrontBody().dragRecoverPart->GetObject();
    const Vec3 stood = hips.Position();

    hips.Get<IForceExplosionHandler>()->ApplyExplosionForce({0, 150, 250});
    Advance(2.5s);
    EXPECT_GT(glm::distance(hips.Position(), stood), 2);
    // The wake-up has to come between 2.5 s and 4 s after the blast; one more second lets him get
    // back to his place.
    ASSERT_TRUE(AdvanceUntil([&] { return !wakeUps.empty(); }, 1.5s));
    Advance(1s);
    EXPECT_LT(glm::distance(hips.Position(), stood), 0.2f);
}

TEST_F(Behaviour, AZombiesArmComesOffAndGrowsBack) {
    const auto zombie = Traveller();
    zombie->theme = waves::CharacterThemeConfig::Load("zombie");
    Receive(zombie);
    const Puppet& puppet = *FrontBody().puppet;
    Object& arm = *puppet.MuscleOf("LeftForearm").object;
    auto& hand = Object::Create("Hand").SetPosition(arm.Position()).Add<Hand>();

    ASSERT_TRUE(hand.Select(*arm.Get<GrabInteractable>()));
    // Moving the hand away while it grips tears the forearm off. It stays off for as long as it is
    // held.
    hand.GetObject().SetPosition({1, 1, 0});
    Advance(10s);
    EXPECT_FALSE(puppet.IsConnected(puppet.IndexOf(arm)));

    hand.ReleaseAll();
    // Regrowth is timed from the release: not yet at 3.5 s, done by 4.5 s.
    Advance(3.5s);
    EXPECT_FALSE(puppet.IsConnected(puppet.IndexOf(arm)));
    Advance(1s);
    EXPECT_TRUE(puppet.IsConnected(puppet.IndexOf(arm)));
}

TEST_F(Behaviour, FacingHisOwnSpotOrWalkingNowhereLeavesHimAsHeStands) {
    Receive(Traveller());
    PassengerView& passenger = Front();
    const Quat facing = passenger.GetObject().Rotation();
    const Vec3 stood = passenger.GetPosition();

    // A point straight above him gives no horizontal direction to turn to, so the rotation must
    // stay exactly equal.
    passenger.LookTo(stood + Vec3(0, 1, 0));
    EXPECT_EQ(passenger.GetObject().Rotation(), facing);
    const auto& arrived = Record(passenger.WalkTo(Object::Create("Here").SetPosition(stood)));
    EXPECT_EQ(arrived.size(), 1u) << "a walk of no length ends at once";
    EXPECT_EQ(passenger.GetPosition(), stood);
}

TEST_F(Behaviour, FinishingAndDisposingAreSafeToRepeatAndOnViewsNeverUsed) {
    Receive(Traveller());
    PassengerView& passenger = Front();
    const auto& disposed = Record(passenger.OnPassengerDisposed());
    passenger.DisposePassenger();
    passenger.DisposePassenger();
    passenger.passengerViewGeneration->FinishVoice();
    passenger.passengerViewGeneration->FinishVoice();
    EXPECT_EQ(disposed.size(), 1u);

    Object& spare = Object::Create("Spare");
    // This view never received a passenger, so disposing of it has nothing to undo.
    spare.Add<PassengerView>().DisposePassenger();
    spare.Add<PassengerVoiceView>().Finish();
    spare.Destroy();
    Step();
}

TEST_F(Behaviour, AUniqueLineIsSaidOnceAndOnlyAtTheDesk) {
    Board({.passengersData = Travellers(2)});
    Advance(20s);
    AudioSource& front = *FrontBody().passengerVoiceView->audioSource;
    const auto& behind = *booth.line->GetPassengers().at(1)->passengerViewGeneration->passengerVoiceView->audioSource;
    // Publishes one request and tells whether the passenger at the desk speaks. The one behind
    // must stay silent for each request.
    const auto isSaid = [&](GenericAudioRequest request) {
        front.Stop();
        PassengerVoiceProvider::OnGenericAudioRequest().OnNext(request);
        Step(5);
        EXPECT_FALSE(behind.IsPlaying());
        return front.IsPlaying();
    };

    // The flag marks a line as unique. It plays once and is then refused, but the same line
    // without the flag still plays. The last request fails on its capitals: line names are
    // case-sensitive.
    EXPECT_TRUE(isSaid({"open_luggage", true}));
    EXPECT_FALSE(isSaid({"open_luggage", true}));
    EXPECT_TRUE(isSaid({"open_luggage", false}));
    EXPECT_FALSE(isSaid({"Open_Luggage", false}));
}

TEST_F(Behaviour, APassengerWhoHasLeftTheDeskNoLongerAnswersWhatIsSaidToTheNextOne) {
    Board({.passengersData = Travellers(2)});
    ASSERT_TRUE(AwaitArrival(1));
    Advance(2.1s);
    // Front() names whoever is at the desk, so the first passenger is kept here before the second
    // replaces him.
    const Ref<PassengerView> leaving = Front();
    Judge(true);
    ASSERT_TRUE(AwaitArrival(2));
    Advance(1s);
    // He is still on his way to the plane while the next one is inspected.
    ASSERT_NE(&Front(), leaving.Get());
    ASSERT_TRUE(leaving->IsInUse());
    AudioSource& gone = *leaving->passengerViewGeneration->passengerVoiceView->audioSource;
    AudioSource& front = *FrontBody().passengerVoiceView->audioSource;

    const auto say = [&](auto request) {
        gone.Stop();
        front.Stop();
        request();
        Step(5);
        return std::pair(front.IsPlaying(), gone.IsPlaying());
    };
    EXPECT_EQ(say([] { PassengerVoiceProvider::OnGenericAudioRequest().OnNext({"open_luggage", true}); }),
              std::pair(true, false));
    // Only the silence of the one who left is required; whether the new one comments on the item
    // is left open.
    EXPECT_EQ(say([] { PassengerVoiceProvider::OnGrabItemVoiceAudioRequest().OnNext({"ukulele"}); }).second, false);
}

}  // namespace
}  // namespace velmora::passengers
