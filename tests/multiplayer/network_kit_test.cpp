/*
 * Checks the network layer with several runners in one process, each in its own copy of the Hall
 * scene, joined by a real relay. Join brings in one player at a time; the tests then change an
 * object in one world and look up its copy in another by its id. Counter and Bell write down what
 * reaches them in order, and most expectations compare those notes. The forgery test speaks to the
 * relay through a bare socket, and the Wire test encodes and decodes messages without any relay.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound_library.h"
#include "engine/net/network_transform.h"
#include "engine/net/voice_chat.h"
#include "foundation/audio/sounds.h"
#include "multiplayer/api/replicas.h"
#include "multiplayer/match/match_sounds.h"
#include "multiplayer/session/network_runner_service.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::net {
namespace {

using ::testing::ElementsAre;

// The order of the declarations is part of the test. The forged messages address Count as value 0,
// Ask as call 1 and Tell as call 2, so a member added or moved here changes what they hit.
struct Counter final : NetworkBehaviour {
    std::vector<std::string> seen;

    Networked<int> Count{*this, 0, [this] { Note("changed to", Count.Get()); }};
    // Holds four characters, not bytes: "Zoë the Great" is cut to "Zoë " with its space, which
    // takes five bytes in UTF-8.
    Networked<NetworkString<4>> Name{*this};
    Networked<TickTimer> Timer{*this};
    RemoteCall<int> Ask{*this, CallSources::All, CallTargets::StateAuthority,
                        [this](int, PlayerId from) { Note("asked by", from); }};
    RemoteCall<float> Tell{*this, CallSources::StateAuthority, CallTargets::All,
                           [this](float n) { Note("told", int(n)); }};

    void Spawned() override { Note("spawned with", Count.Get()); }
    void StateAuthorityChanged() override { Note("passed to", GetNetworkObject().StateAuthority()); }
    void Note(std::string_view what, int number) { seen.push_back(fmt::format("{} {}", what, number)); }
};

/// Shares the board's object, so that its one call is the first of its own.
struct Bell final : NetworkBehaviour {
    std::vector<PlayerId> rungBy;

    RemoteCall<> Ring{*this, CallSources::All, CallTargets::All, [this](PlayerId from) { rungBy.push_back(from); }};
};

/// Several players in one world, each with a scene of his own, and a real relay between them.
class NetworkKit : public GameTest {
protected:
    struct Player {
        Ref<NetworkRunner> runner;
        Ref<Counter> board;
        Ref<Bell> bell;
        Ref<multiplayer::PlayerArrivalSounds> arrivals;
    };

    static bool Heard(const Ref<foundation::ILocalizedAudio>& sound) {
        return dynamic_cast<Component&>(*sound).GetObject().Get<AudioSource>()->IsPlaying();
    }

    NetworkKit() {
        Scenes::Register("Hall", [this](Object& scene) {
            auto& board = scene.AddChild("Board");
            board.Add<NetworkObject>("Board");
            auto& counter = board.Add<Counter>();
            auto& runner = scene.AddChild("Runner");
            // The Counter was added before the Bell, which makes them behaviours 0 and 1 of the
            // board; the forged calls depend on it. The arrival sounds are still empty here and
            // are filled in at the end of the builder.
            players.push_back({runner.Add<NetworkRunner>(server->Url()), counter, board.Add<Bell>()});
            auto& arrivals = runner.Add<multiplayer::PlayerArrivalSounds>();
            arrivals.joinedAudio = foundation::AddSound(runner, "fx/player_joined");
            arrivals.leftAudio = foundation::AddSound(runner, "fx/player_left");
            players.back().arrivals = arrivals;
        });
        Assets::RegisterTemplate("replicas/cart", [](Object& cart) {
            cart.Add<NetworkObject>();
            cart.Add<Counter>();
            cart.Add<NetworkTransform>();
            cart.AddChild("Wheel").Add<NetworkTransform>();
            cart.Add<VoiceSpeaker>().source = cart.Add<AudioSource>();
        });
    }

    Player Arrive() {
        Scenes::Load("Hall", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        return players.back();
    }

    // Returns once the board is spawned, which means that the player is in the session. As each
    // call waits for this, the players are numbered 1, 2, 3 in the order of the calls.
    Player Join() {
        const Player player = Arrive();
        player.runner->StartGame({.playerCount = 3});
        EXPECT_TRUE(Soon([&] { return player.board->IsSpawned(); }));
        return player;
    }

    // A copy takes some time to cross the relay, so this waits for the id to be known in the other
    // player's world before it looks it up.
    Object& ReplicaOf(const NetworkObject& object, const Player& at) {
        EXPECT_TRUE(Soon([&] { return bool(at.runner->Find(object.Id())); }));
        return at.runner->Find(object.Id())->GetObject();
    }

    // Optional so that a test can end the relay in the middle of a session.
    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Player> players;
};

TEST_F(NetworkKit, TheLobbyListsSessionsAndAFullOneRefuses) {
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Join().runner->LocalPlayer(), id);
    const auto late = Arrive().runner;
    // Recording begins before the lobby is joined, so that the first list is not missed.
    const auto& lists = Record(late->OnSessionListUpdated());
    late->JoinSessionLobby();
    ASSERT_TRUE(Soon([&] { return !lists.empty(); }));
    EXPECT_EQ(lists[0].at(0).playerCount, 3);

    const auto& results = Record(late->StartGame({.sessionName = lists[0][0].name}));
    ASSERT_TRUE(Soon([&] { return !results.empty(); }));
    EXPECT_EQ(results[0].shutdownReason, ShutdownReason::GameIsFull);
}

TEST_F(NetworkKit, ValuesArriveWithTheSpawnAndChangesAreToldLaterToAll) {
    const auto first = Join(), second = Join();
    Time::SetScale(0);
    auto& cart = first.runner->Spawn("replicas/cart");
    const auto own = cart.GetObject().Get<Counter>();
    // Set after the spawn but before the next step, so the value still travels with it: the other
    // player sees "spawned with 1" and no change from 0 to 1.
    own->Count.Set(1);
    own->Name.Set("Zoë the Great");
    own->Tell(7);
    EXPECT_THAT(own->seen, ElementsAre("spawned with 0", "told 7"));

    const auto theirs = ReplicaOf(cart, second).Get<Counter>();
    own->Count.Set(2);
    // This copy has no authority, so neither the 9 nor the Tell may leave a trace anywhere. Ask is
    // open to all callers and must get through to the owner.
    theirs->Count.Set(9);
    theirs->Tell(9);
    theirs->Ask(0);
    ASSERT_TRUE(Soon([&] { return theirs->Count.Get() == 2 && own->seen.size() == 5; }));
    EXPECT_THAT(theirs->seen, ElementsAre("spawned with 1", "told 7", "changed to 2"));
    // Tell ran inside the call, while the change to 1 was noted in a later step and so comes after
    // it. The steps taken while waiting for the copy lie between the two settings, which is why 1
    // and 2 are noted separately.
    EXPECT_THAT(own->seen, ElementsAre("spawned with 0", "told 7", "changed to 1", "changed to 2", "asked by 2"));

    const auto latecomers = ReplicaOf(cart, Join()).Get<Counter>();
    EXPECT_THAT(latecomers->seen, ElementsAre("spawned with 2"));
    EXPECT_EQ(latecomers->Name.Get().Value(), "Zoë ");

    first.runner->Despawn(cart);
    EXPECT_TRUE(Soon([&] { return !own && !theirs && !latecomers; }));
}

TEST_F(NetworkKit, ALeaversObjectsGoAndTheScenesPassOnWithTheirTimers) {
    const auto first = Join(), second = Join();
    first.board->Timer.Set(TickTimer::CreateFromSeconds(*first.runner, 60s));
    const Ref<Object> cart = ReplicaOf(first.runner->Spawn("replicas/cart"), second);
    const auto& left = Record(second.runner->OnPlayerLeft());
    // The player goes with his whole scene, without a call to Shutdown. The cart he spawned must
    // go with him, while the board, which is part of each scene, stays and passes to player 2.
    first.runner->GetObject().SceneRoot().Destroy();
    ASSERT_TRUE(Soon([&] { return !left.empty() && !cart; }));
    EXPECT_EQ(second.board->seen.back(), "passed to 2");
    // The timer was set to 60 seconds and must run on under its new owner. The range of 49.5 to
    // 60.5 leaves room for the time it takes to notice the departure.
    EXPECT_NEAR(second.board->Timer.Get().RemainingTime(*second.runner)->count(), 55, 5.5);

    second.board->Count.Set(5);
    EXPECT_THAT(Join().board->seen, ElementsAre("spawned with 5"));
}

TEST_F(NetworkKit, OthersAreHeardComingAndGoingButNobodyWhoIsThereAsTheSessionStarts) {
    const auto first = Join();
    EXPECT_FALSE(Heard(first.arrivals->joinedAudio));
    const auto second = Join();
    EXPECT_TRUE(Soon([&] { return Heard(first.arrivals->joinedAudio); }));
    EXPECT_FALSE(Heard(second.arrivals->joinedAudio));
    first.runner->GetObject().SceneRoot().Destroy();
    EXPECT_TRUE(Soon([&] { return Heard(second.arrivals->leftAudio); }));
}

TEST_F(NetworkKit, PosesGlideToWhereTheAuthorityCameToRest) {
    const auto first = Join(), second = Join();
    auto& cart = first.runner->Spawn("replicas/cart", {{1, 0, 0}});
    auto& replica = ReplicaOf(cart, second);
    EXPECT_EQ(replica.Position(), Vec3(1, 0, 0));

    cart.GetObject().SetPosition({5, 0, 0});
    cart.GetObject().Find("Wheel")->SetLocalRotation(Euler(10, 200, 30)).SetLocalScale(0.5f);
    // Position and scale must end exactly on the owner's values, not merely come near them; the
    // rotation is allowed a small error.
    ASSERT_TRUE(Soon([&] { return replica.Position().x == 5 && replica.Find("Wheel")->LocalScale().x == 0.5f; }));
    EXPECT_LT(Angle(replica.Find("Wheel")->LocalRotation(), Euler(10, 200, 30)), 0.3f);
}

TEST_F(NetworkKit, AReplicaLeavesWithItsOwnerUnlessTheSessionHasEnded) {
    /// Hands the match the first player's runner.
    struct Door final : multiplayer::NetworkRunnerService {
        Ref<NetworkRunner> runner;
        Ref<NetworkRunner> GetRunner() const override { return runner; }
    };
    const auto first = Join(), second = Join();
    const auto door = std::make_shared<Door>();
    door->runner = first.runner;
    // SpawnReplica is given no runner, so it has to find the first player's through this provider.
    multiplayer::KinetraNetworkingProvider::SetNetworkRunnerService(door);

    CompositeDisposable owner;
    const Ref<Object> cart = multiplayer::SpawnReplica(owner, "replicas/cart", {{2, 0, 0}});
    const Ref<Object> theirs = ReplicaOf(*cart->Get<NetworkObject>(), second);
    EXPECT_EQ(theirs->Position(), Vec3(2, 0, 0));
    owner.Dispose();
    EXPECT_TRUE(Soon([&] { return !cart && !theirs; }));

    CompositeDisposable outliving;
    const Ref<Object> wagon = multiplayer::SpawnReplica(outliving, "replicas/cart");
    const Ref<Object> theirWagon = ReplicaOf(*wagon->Get<NetworkObject>(), second);
    // The session ends before the owner is disposed, so the disposal finds nothing left to despawn
    // and must not throw. A spawn after this gives back an empty reference.
    first.runner->Shutdown();
    EXPECT_NO_THROW(outliving.Dispose());
    EXPECT_FALSE(multiplayer::SpawnReplica(outliving, "replicas/cart"));
    EXPECT_TRUE(Soon([&] { return !wagon && !theirWagon; }));
}

TEST_F(NetworkKit, AVoiceReachesTheOthersAndNotItsSpeaker) {
    const auto first = Join(), second = Join();
    // A recorded clip takes the place of the microphone, and it has to be set before the recorder
    // is added.
    VoiceRecorder::SetInput(
        [] { return OpenMicrophone(SoundLibrary::Clip(SoundLibrary::Keys("announcer/").front())); });
    first.runner->GetObject().Add<VoiceRecorder>();
    auto& cart = first.runner->Spawn("replicas/cart");
    const auto heard = ReplicaOf(cart, second).Get<VoiceSpeaker>();
    EXPECT_TRUE(Soon([&] { return heard->FramesHeard() > 10; }));
    // Checked after the other player has heard more than ten frames, so the zero cannot come from
    // a voice that has not started yet.
    EXPECT_EQ(cart.GetObject().Get<VoiceSpeaker>()->FramesHeard(), 0);
}

TEST_F(NetworkKit, ForgeriesChangeNothingAndNonsenseCostsItsSenderTheConnection) {
    const auto honest = Join();
    const NetworkId board = honest.board->GetNetworkObject().Id();
    bool connected = false, lost = false;
    const auto forger =
        wire::Socket::Connect(*wire::Address::Resolve("127.0.0.1", server->Port()),
                              {[&](auto) { connected = true; }, [](auto, auto, auto&) {}, [&](auto) { lost = true; }});
    const auto polling = [&](const bool& flag) { return Soon([&] { return forger->Poll(), flag; }); };
    ASSERT_TRUE(polling(connected));
    // After the start, which makes the forger player 2, two messages may have an effect: the Ask
    // with a proper argument and the Ring on behaviour 1. Both are noted as coming from 2,
    // although the Ask claims 1 as its sender. The writes and calls without authority, the cut
    // argument and the unknown numbers leave no note. The two good calls stand near the end to
    // show that the connection has lasted until then; the PlayerLeft after them ends it.
    for (const wire::Message& message : std::vector<wire::Message>{
             wire::Start{.maxPlayers = 3},
             wire::Write{board, 0, {{0, Archive::Pack(9)}}},
             wire::Despawn{board},
             wire::Call{
                 .object = board, .index = 2, .fromAuthorityOnly = true, .sender = 1, .arguments = Archive::Pack(9.0f)},
             wire::Call{.object = board, .index = 2, .sender = 1, .arguments = Archive::Pack(9.0f)},
             wire::Call{.object = board, .index = 1, .arguments = {1}},
             wire::Call{.object = board, .index = 77},
             wire::Call{.object = board, .index = 0},
             wire::Call{.object = board, .behaviour = 2, .index = 1},
             wire::Spawn{2u << wire::ObjectNumberBits, "items/bomb"},
             wire::Call{.object = board, .index = 1, .sender = 1, .arguments = Archive::Pack(0)},
             wire::Call{.object = board, .behaviour = 1, .index = 1},
             wire::PlayerLeft{1},
         }) {
        forger->Send(0, wire::Reliable, message);
    }
    forger->Flush();
    const auto& left = Record(honest.runner->OnPlayerLeft());
    ASSERT_TRUE(polling(lost));
    ASSERT_TRUE(Soon([&] { return !left.empty(); }));
    // The one who left is the forger, not the player 1 whom his last message named.
    EXPECT_THAT(left, ElementsAre(2));
    EXPECT_THAT(honest.board->seen, ElementsAre("spawned with 0", "asked by 2"));
    EXPECT_THAT(honest.bell->rungBy, ElementsAre(2));
}

TEST_F(NetworkKit, LosingTheRelayIsADisconnection) {
    const auto player = Join();
    const auto& reasons = Record(player.runner->OnDisconnected());
    // Destroys the relay while the player is connected; the runner has to find this out by itself.
    server.reset();
    ASSERT_TRUE(Soon([&] { return !reasons.empty(); }));
    EXPECT_FALSE(player.runner->IsRunning() || player.board->IsSpawned());
}

TEST(Wire, ACutOrOverlongMessageIsRefused) {
    wire::Bytes packet;
    // The value is 300 bytes long because that does not fit in one byte: a length cut to eight
    // bits would come back as 44.
    wire::Encode(wire::Spawn{7, "replicas/cart", {{0, wire::Bytes(300, 1)}}}, packet);
    EXPECT_EQ(std::get<wire::Spawn>(wire::Decode(packet).at(0)).slots.at(0).value.size(), 300);
    // Cuts the packet at each length from one byte to one short of the whole, so that no field can
    // end early unnoticed.
    for (std::size_t length = 1; length < packet.size(); ++length) {
        EXPECT_THROW(wire::Decode(std::span(packet).first(length)), wire::MalformedMessage);
    }
    EXPECT_THROW(wire::Encode(wire::Start{std::string(200, 'x')}, packet), wire::MalformedMessage);
    float number = 0;
    EXPECT_THROW(Archive::Unpack(Archive::Pack(NAN), number), wire::MalformedMessage);
}

}  // namespace
}  // namespace velmora::net
