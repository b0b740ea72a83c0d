/*
 * Runs players of one match in a single process against a real relay and checks what one of them
 * sees of another's replica. The first fixture loads the same scene once per player, builds a rig
 * for the first, spawns his replica there and keeps the second player's copy of it; a test then
 * moves the rig and waits until the copy agrees. The second fixture leaves spawning to the scene
 * as players join, and the last test follows a part without any network. Both players share the
 * static providers, so a value set there is seen on either side.
 */
#include "backend/api/user_login.h"
#include "commerce/api/player_avatars.h"
#include "commerce/avatars/avatar_replicas.h"
#include "commerce/avatars/hand_state_controller.h"
#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/net/network_runner.h"
#include "engine/ui/text.h"
#include "mobile/hands/body_pose.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/boards/result_feedback.h"
#include "multiplayer/players/hands_replica.h"
#include "multiplayer/players/player_replica.h"
#include "scenes/lobby/avatars.h"
#include "scenes/play/play.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

constexpr Vec3 Eye{0, 1.62f, 0};

// The credential is the one answer that carries data; the other two calls return default-made
// observables.
struct Officer final : backend::ILoggedInUserService {
    Observable<backend::UserCredential> GetUserCredential() override {
        return rx::Return(backend::UserCredential{.userId = "1", .displayName = "Ada"});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }
};
constexpr Vec3 LeftHandRest{-0.24f, 0.98f, 0.3f};
// Like Eye and LeftHandRest, an offset from the rig. The rig is not turned, so adding Seat gives
// the world position: (4, 0, -2) + (-0.12, 1.22, 0.36) = (3.88, 1.22, -1.64).
constexpr Vec3 HeldUp{-0.12f, 1.22f, 0.36f};
constexpr Vec3 Seat{4, 0, -2};

/// Two players on a real relay, each in a scene of his own. The first has an officer's rig at his seat, as the match
/// fits it, and his replica there; the second sees that replica.
class PlayerReplicas : public GameTest {
protected:
    PlayerReplicas() {
        Provider::Set<backend::ILoggedInUserService>(std::make_shared<Officer>());
        scenes::RegisterMatchReplicas();
        // Runs once per load, so runners[0] belongs to the first player and runners[1] to the
        // second.
        Scenes::Register("Gate", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server.Url()));
        });
        for (int player = 0; player < 2; ++player) {
            Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
            // The runner is added while the scene is built, so the load has to go through before
            // runners.back() is this player's.
            Step();
            runners.back()->StartGame({.playerCount = 3});
            EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
        }
        // Chosen before the spawn below, so that there is an avatar to show when the replica
        // appears.
        commerce::PlayerAvatarsProvider::SelectPlayerAvatar().Execute(scenes::AvatarCatalogue()->GetById(0));

        auto& rig = Object::Create("Officer").SetPosition(Seat);
        camera = rig.AddChild("Camera", Eye);
        auto& head = rig.AddChild("Head pose", Eye);
        head.Add<mobile::HeadPose>().playerCamera = camera;
        head.Add<PlayerReplicaReference>(ReplicaPart::Head);
        hand = rig.AddChild("Hand", Eye).Add<Hand>(HandSide::Left);
        // A held thing hangs before the lens, and the others see it held up before his chest.
        hand->attachPoint = camera->AddChild("Held item", {0.03f, -0.02f, 0.1f});
        auto& otherHand = rig.AddChild("Other hand", Eye).Add<Hand>(HandSide::Right);
        auto& fingers = camera->Add<commerce::LocalHandStateController>();
        // The finger actions are built from the same grips the tests set, so hand->grip.Set(1) is
        // enough to close the left hand.
        fingers.leftControllerActionGrip = InputAction(hand->grip);
        fingers.rightControllerActionGrip = InputAction(otherHand.grip);
        // Tuples in one braced list must share a type, hence &*hand, which turns the Ref into the
        // plain Hand pointer that &otherHand already is.
        for (const auto& [name, part, rest, holder] :
             {std::tuple("Left hand pose", ReplicaPart::LeftHand, LeftHandRest, &*hand),
              std::tuple("Right hand pose", ReplicaPart::RightHand, Vec3(0.24f, 0.98f, 0.3f), &otherHand)}) {
            auto& pose = rig.AddChild(name, rest);
            pose.Add<mobile::HandPose>().hand = *holder;
            pose.Add<PlayerReplicaReference>(part);
        }
        // Just the left pose gets a place to hold things up, so the tests take things with the
        // left hand.
        rig.Find("Left hand pose")->Get<mobile::HandPose>()->holdPlace = rig.AddChild("Held up", HeldUp);

        const auto& own = runners[0]->Spawn("replicas/player", {Seat});
        // The spawn happens on the first runner and reaches the second over the relay, so the copy
        // has to be awaited and looked up there by its network id.
        EXPECT_TRUE(Soon([&] { return bool(runners[1]->Find(own.Id())); }));
        theirs = runners[1]->Find(own.Id())->GetObject();
        EXPECT_TRUE(Soon([&] { return bool(Body()); }));
        // The owner binds the pieces to his rig half a second after the spawn.
        Advance(1s);
    }

    // Null until the avatar view has an instance. Bone() dereferences the result unchecked, so it
    // may be called only after the wait in the constructor has succeeded.
    Ref<Object> Body() const {
        const auto& body = theirs->GetInChildren<commerce::PlayerAvatarView>()->CurrentInstance();
        return body ? body->instance : nullptr;
    }
    Ref<Object> Bone(std::string_view name) const { return Body()->Find(std::string(name)); }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
    Ref<Object> camera;
    Ref<Hand> hand;
    // The second player's copy of the first one's replica, on which the assertions are made; the
    // camera and the hand above belong to the first player's rig.
    Ref<Object> theirs;
};

TEST_F(PlayerReplicas, TheOthersSeeHimTurnToWhereHeLooksAndHisHandTakeHoldAndLetGo) {
    // He turns to his right and looks down at his desk: his copy's head and its body's head turn as his camera does.
    camera->SetLocalRotation(Euler(20, 60, 0));
    // Forward directions are compared, so a roll about the line of sight would go unnoticed here.
    ASSERT_TRUE(Soon([&] { return Angle(theirs->Find("Replica head")->Forward(), camera->Forward()) < 2; }));
    // The avatar's bones follow the replica's pieces, so they get two more frames after the piece
    // itself has arrived.
    Step(2);
    EXPECT_LT(Angle(Bone("Head")->Forward(), camera->Forward()), 2);

    // He takes a passport from the desk: his hand reaches for it and holds it up before him.
    auto& passport = Object::Create("Passport").SetPosition(Seat + Vec3(0.2f, 1.05f, 0.5f));
    passport.Add<GrabInteractable>();
    // Selecting makes the hand hold the thing, while the grip drives the fingers. They are
    // separate inputs, and both are undone again further down.
    ASSERT_TRUE(hand->Select(*passport.Get<GrabInteractable>()));
    hand->grip.Set(1);
    const Ref<Object> piece = theirs->Find("Replica left hand");
    // The piece must go to the held-up place before his chest, neither to the passport at (4.2,
    // 1.05, -1.5) nor to the attach point in front of the lens.
    ASSERT_TRUE(Soon([&] { return glm::distance(piece->Position(), Seat + HeldUp) < 0.01f; }));
    Step(2);
    EXPECT_LT(glm::distance(Bone("LeftHand")->Position(), Seat + HeldUp), 0.01f);
    // And his fingers close on it.
    const auto fingers = theirs->GetInChildren<NetworkHandsReplica>();
    // The finger state is replicated apart from the hand's position, so it gets a wait of its own
    // before the animator is read.
    ASSERT_TRUE(Soon([&] { return fingers->LeftHand().Value().mrp; }));
    Step(2);
    EXPECT_TRUE(Bone("LeftHand")->GetInChildren<Animator>()->GetBool("MRPFingers"));
    // The right grip was not touched, so this shows that the flag is kept per hand.
    EXPECT_FALSE(Bone("RightHand")->GetInChildren<Animator>()->GetBool("MRPFingers"));

    // He lets go, and his empty hand goes back to rest.
    hand->Release(*passport.Get<GrabInteractable>());
    hand->grip.Set(0);
    EXPECT_TRUE(Soon([&] { return glm::distance(piece->Position(), Seat + LeftHandRest) < 0.01f; }));
    EXPECT_FALSE(fingers->LeftHand().Value().mrp);
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(PlayerReplicas, TheOthersReadOverHisHeadWhetherHisFlightLeftOnceTheFlightsAreBack) {
    // The text is hidden until there are results, so the search has to include inactive objects.
    const auto result = theirs->GetInChildren<MultiplayerResultText>(Inactive::Include);
    ASSERT_TRUE(result);
    const Object& shown = result->resultText->GetObject();
    const std::string name = theirs->Get<NetworkPlayerReplica>()->ShownName();
    ASSERT_FALSE(name.empty());
    // Puts his name in the second seat, with Bo in the first always having let one criminal
    // through. Reading the wrong seat would therefore give FAIL even for flightsBack(0).
    const auto flightsBack = [&](std::uint8_t approvedCriminals) {
        MultiplayerMatchProvider::GetMatchStateInformation().Set(
            {.players = {"Bo", name, ""},
             .passengersTypeProcessed = {
                 PassengersTypeProcessed{.approvedCriminals = 1},
                 PassengersTypeProcessed{.safePassengers = 3, .approvedCriminals = approvedCriminals},
                 PassengersTypeProcessed{}}});
        // Set after the match information, so that the scores are already there when the change of
        // state is handled.
        MultiplayerMatchProvider::CurrentMultiplayerState().Set({MultiplayerMatchState::FlightResults});
        Step();
    };
    EXPECT_FALSE(shown.IsActiveSelf());

    flightsBack(0);
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_EQ(result->resultText->GetText(), "SUCCESS") << "his own seat's, not the first seat's";
    EXPECT_EQ(result->resultText->color, result->successColor);

    // Leaving the results hides the text, and it also makes the next FlightResults a real change
    // of state.
    MultiplayerMatchProvider::CurrentMultiplayerState().Set({MultiplayerMatchState::Waiting});
    Step();
    EXPECT_FALSE(shown.IsActiveSelf());

    // The three safe passengers stay as they were; one approved criminal alone turns SUCCESS into
    // FAIL.
    flightsBack(1);
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_EQ(result->resultText->GetText(), "FAIL");
    EXPECT_EQ(result->resultText->color, result->failColor);
    // The same network id on the first runner gives the owner's own instance, from which the text
    // is gone altogether, not merely hidden.
    const auto& his = runners[0]->Find(theirs->Get<net::NetworkObject>()->Id())->GetObject();
    EXPECT_FALSE(his.GetInChildren<MultiplayerResultText>(Inactive::Include)) << "he reads his on his own boards";
}

/// Players whose scene spawns each one's replica as he joins, where there are no seats to wait for.
class SpawnedOnJoining : public GameTest {
protected:
    SpawnedOnJoining() {
        Provider::Set<backend::ILoggedInUserService>(std::make_shared<Officer>());
        scenes::RegisterMatchReplicas();
        Scenes::Register("Hall", [this](Object& scene) {
            auto& session = scene.AddChild("Session");
            runners.push_back(session.Add<net::NetworkRunner>(server.Url()));
            // The spawner sits on the runner's own object and is given the key of the replica; the
            // tests here make no Spawn call themselves.
            session.Add<NetworkPlayerSpawner>().prefab = "replicas/player";
        });
        auto& rig = Object::Create("Rig");
        for (const auto part : {ReplicaPart::LeftHand, ReplicaPart::RightHand, ReplicaPart::Head})
            rig.AddChild("Part").Add<PlayerReplicaReference>(part);
    }

    // Adds one more player and returns once his runner is running. He does not wait for the
    // session of three to fill up.
    Ref<net::NetworkRunner> Join() {
        Scenes::Load("Hall", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        runners.back()->StartGame({.playerCount = 3});
        EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
        return runners.back();
    }

    // Searches all loaded scenes, so both players' instances are counted together. With two
    // players there are four: two held by their owners and two copies on the other side.
    static std::vector<Ref<NetworkPlayerReplica>> Owned(bool byHimself) {
        std::vector<Ref<NetworkPlayerReplica>> replicas;
        for (const auto& replica : Scenes::FindComponents<NetworkPlayerReplica>()) {
            if (replica->HasStateAuthority() == byHimself) replicas.push_back(replica);
        }
        return replicas;
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
};

TEST_F(SpawnedOnJoining, EachPlayerSpawnsHisOwnReplicaOnceAtTheOriginAndNoneForTheOthers) {
    Join();
    Join();
    // The first hears of the second's arrival too, and spawns nothing for him.
    ASSERT_TRUE(Soon([&] { return Owned(false).size() == 2; }));
    // A replica spawned by mistake could arrive late, so the counts are taken again after a
    // further second.
    Advance(1s);
    ASSERT_EQ(Owned(true).size(), 2u);
    EXPECT_EQ(Owned(false).size(), 2u);
    for (const auto& replica : Owned(true)) {
        EXPECT_EQ(replica->GetObject().Position(), Vec3(0));
        EXPECT_EQ(replica->GetObject().Rotation(), Quat());
    }
}

class PlayerReplicaParts : public GameTest {};

TEST_F(PlayerReplicaParts, APartThatFindsItsTargetAmongItsSiblingsFollowsItAfterTwoFrames) {
    auto& rig = Object::Create("Rig");
    // An inactive target of the right kind stands first among the siblings, and an active one of
    // another kind after it; the follower has to pass over both.
    auto& hidden = rig.AddChild("Hidden head").SetActive(false);
    hidden.Add<PlayerReplicaReference>(ReplicaPart::Head);
    rig.AddChild("Hand").SetPosition({1, 1, 1}).Add<PlayerReplicaReference>(ReplicaPart::LeftHand);
    auto& head = rig.AddChild("Head").SetPosition({0, 1.6f, 0});
    head.Add<PlayerReplicaReference>(ReplicaPart::Head);
    auto& follower = rig.AddChild("Mirror head").Add<PlayerReplicaDynamicPartFollow>(ReplicaPart::Head);
    Step();
    // The head moves before the follower has begun to follow, so the later match must come from
    // the current pose and not from the one at the start.
    head.SetPose({{0, 1.7f, 0.2f}, Euler(0, 30, 0)});
    Step();
    // Two steps have run and the follower is still where it was made; after two more it stands at
    // (0, 1.7, 0.2).
    EXPECT_EQ(follower.GetObject().Position(), Vec3(0));
    Step(2);
    EXPECT_LT(glm::distance(follower.GetObject().Position(), head.Position()), 1e-5f);
    EXPECT_LT(Angle(follower.GetObject().Rotation(), head.Rotation()), 0.01f);
}

}  // namespace
}  // namespace velmora::multiplayer
