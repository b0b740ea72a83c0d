/*
 * Checks what is replicated around a seat: bomb and bingo copies, a voice, a blast, and the signs
 * and tools of the match scene. The first fixture loads one scene per player into the same world,
 * so every player has a runner and a seat object of his own and a change has to cross the relay to
 * be seen on the other side. The second loads the match scene once, confirms a seat for the local
 * player and looks at which objects remain.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network_runner.h"
#include "engine/net/network_transform.h"
#include "engine/net/voice_chat.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/bingo/bingo_replica.h"
#include "multiplayer/bomb/bomb_replicas.h"
#include "multiplayer/voice/speaker_view.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

/// Counts how often its object is switched on.
struct Replays final : Component {
    // A count rather than a flag, so that a blast played twice, or one already over, can still be
    // told from one played once.
    int count = 0;

    void OnEnabled() override { ++count; }
};

/// Two players in one world, each with a scene of his own holding a seat's blast, and a real relay between them.
class SeatReplicas : public GameTest {
protected:
    struct Player {
        Ref<net::NetworkRunner> runner;
        Ref<NetworkMultiplayerBombFeedback> feedback;
        Ref<Replays> explosion;
    };

    SeatReplicas() {
        Scenes::Register("Gate", [this](Object& scene) {
            auto& seat = scene.AddChild("Bomb feedback");
            // Part of the scene and not spawned, so it is given the same fixed key in each
            // player's scene; a call on one instance can then reach its counterparts.
            seat.Add<net::NetworkObject>("BombFeedback2");
            auto& feedback = seat.Add<NetworkMultiplayerBombFeedback>();
            feedback.slot = 2;
            // Switched off before Replays is added, so that the object's creation is not counted
            // as a blast.
            auto& explosion = seat.AddChild("Explosion").SetActive(false);
            feedback.explosion = explosion;
            players.push_back(
                {scene.AddChild("Runner").Add<net::NetworkRunner>(server->Url()), feedback, explosion.Add<Replays>()});
        });
        Assets::RegisterTemplate("replicas/bomb", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            replica.Add<net::NetworkTransform>();
            replica.Add<BombReplica>().visual = replica.AddChild("Visual");
        });
        Assets::RegisterTemplate("replicas/bingo", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            replica.Add<net::NetworkTransform>();
            auto& bingo = replica.Add<BingoReplica>();
            bingo.visual = replica.AddChild("Visual");
            bingo.replicaTransform = replica.Add<ReplicaTransform>();
            // Starts disabled. The test calls Init on the owner's instance alone, so the other
            // player's copy is left to the NetworkTransform.
            bingo.replicaTransform->SetEnabled(false);
        });
    }

    Player Join() {
        Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        // A copy, because the next Join() appends to the vector and could move its elements.
        const Player player = players.back();
        player.runner->StartGame({.playerCount = 3});
        // Waits for the seat's feedback and not just for the runner, since the blast is sent
        // through that object.
        EXPECT_TRUE(Soon([&] { return player.feedback->IsSpawned(); }));
        return player;
    }

    // A replica has the same network id on every runner. It arrives some time after the spawn,
    // hence the wait before it is dereferenced.
    Object& ReplicaOf(const Object& replica, const Player& at) {
        const auto id = replica.Get<net::NetworkObject>()->Id();
        EXPECT_TRUE(Soon([&] { return bool(at.runner->Find(id)); }));
        return at.runner->Find(id)->GetObject();
    }

    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Player> players;
};

TEST_F(SeatReplicas, TheOthersSeeACopyFollowTheRealThingWhichItsOwnerDoesNotSee) {
    const auto owner = Join(), other = Join();
    auto& bomb = Object::Create("Bomb").SetPosition({1, 1, 1});
    for (const std::string key : {"replicas/bomb", "replicas/bingo"}) {
        Object& own = owner.runner->Spawn(key).GetObject();
        // The template has one of the two components, and Get() gives a null Ref for the other, so
        // one of these branches runs per key.
        if (const auto replica = own.Get<BombReplica>()) replica->Setup(bomb);
        if (const auto replica = own.Get<BingoReplica>()) replica->replicaTransform->Init(bomb);
        const Object& theirs = ReplicaOf(own, other);
        EXPECT_FALSE(own.Find("Visual")->IsActive()) << key;
        EXPECT_TRUE(theirs.Find("Visual")->IsActive()) << key;

        // The real bomb is moved, not the replica, so the new position has to pass through the
        // owner's instance and the relay to the copy.
        bomb.SetPosition({2, 1, 3});
        EXPECT_TRUE(Soon([&] { return glm::distance(theirs.Position(), bomb.Position()) < 0.01f; })) << key;
    }
}

TEST_F(SeatReplicas, APlayersOwnCopyLosesWhatOnlyTheOthersNeedAndTheirsStartsItsVoiceOverOnce) {
    Assets::RegisterTemplate("replicas/officer", [](Object& replica) {
        replica.Add<net::NetworkObject>();
        replica.Add<DestroyIfHasStateAuthority>().target = replica.AddChild("Result");
        auto& mouth = replica.AddChild("Voice");
        auto& voice = mouth.Add<net::VoiceSpeaker>();
        voice.source = mouth.Add<AudioSource>();
        replica.Add<RestartVoiceNetworkObjectOnce>().voiceNetworkObject = voice;
    });
    const auto owner = Join(), other = Join();
    Object& own = owner.runner->Spawn("replicas/officer").GetObject();
    Object& theirs = ReplicaOf(own, other);
    Step();
    EXPECT_FALSE(own.Find("Result"));
    EXPECT_TRUE(theirs.Find("Result"));

    // A voice that stalled in the busy first seconds is started over, once.
    auto& source = *theirs.Find("Voice")->Get<AudioSource>();
    ASSERT_TRUE(source.IsPlaying());
    // Stopped by hand to act as the stall. The voice is still silent after 4 s and plays again by
    // 5.5 s; a second stop then lasts for 10 s, which shows that the restart is not repeated.
    source.Stop();
    Advance(4s);
    EXPECT_FALSE(source.IsPlaying());
    Advance(1.5s);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    Advance(10s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SeatReplicas, ABlastIsReplayedForEverybodyButTheOneWhoseBombWentOff) {
    const auto exploded = Join(), first = Join(), second = Join();
    // Called on one instance; the other two must play the blast while the caller's own explosion
    // stays off.
    exploded.feedback->RpcBomb();
    ASSERT_TRUE(Soon([&] { return first.explosion->count == 1 && second.explosion->count == 1; }));
    // Leaves time for a late blast at the caller or a second one at the others to show up in the
    // counts.
    Advance(500ms);
    EXPECT_EQ(exploded.explosion->count, 0);
    EXPECT_EQ(first.explosion->count, 1);
}

/// The match scene with a sign and a tool at each of three seats, on a real relay, loaded as the game loads it.
class SeatViews : public GameTest {
protected:
    SeatViews() {
        for (const auto name : {"Loading", "LobbyV2"}) Scenes::Register(name, [](Object&) {});
        Scenes::Register("Multiplayer", [this](Object& scene) {
            runner = scene.AddChild("Runner").Add<net::NetworkRunner>(server.Url());
            for (int slot = 0; slot < 3; ++slot) {
                scene.AddChild(fmt::format("Sign {}", slot)).Add<DestroyMineMultiplayerView>().slot = slot;
                // Set apart along X by seat, so Tool 1 starts at (1, 1, 0).
                auto& tool = scene.AddChild(fmt::format("Tool {}", slot), {float(slot), 1, 0});
                auto& follower = tool.Add<FollowItemMultiplayerView>();
                follower.slot = slot;
                follower.replicaPrefab = "replicas/tool";
                follower.view = tool;
            }
        });
        Assets::RegisterTemplate("replicas/tool", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            replica.Add<ReplicaTransform>().SetEnabled(false);
        });
        foundation::ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene("Multiplayer");
        // The runner is made by the scene itself, so the Ref is empty until the load has gone
        // through.
        Advance(5s);
        runner->StartGame({.playerCount = 3});
        EXPECT_TRUE(Soon([&] { return runner->IsRunning(); }));
    }

    static bool Stands(const std::string& name) { return bool(Scenes::FindObject(name)); }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    Ref<net::NetworkRunner> runner;
};

TEST_F(SeatViews, TheSeatedPlayerKeepsHisToolWithACopyThatFollowsItAndTheOthersSigns) {
    // Until a seat is confirmed nothing is removed and no copy is spawned.
    Step(2);
    EXPECT_TRUE(Stands("Sign 1") && Stands("Tool 0") && Stands("Tool 2"));
    EXPECT_FALSE(Scenes::FindComponent<ReplicaTransform>());

    // Signs and tools go opposite ways: the sign at his own seat is destroyed, and so are the
    // tools at the other seats.
    MultiplayerMatchProvider::OnConfirmPosition().Finish({.slot = 1});
    Step(2);
    EXPECT_FALSE(Stands("Sign 1"));
    EXPECT_TRUE(Stands("Sign 0") && Stands("Sign 2"));
    EXPECT_FALSE(Stands("Tool 0") || Stands("Tool 2"));
    ASSERT_TRUE(Stands("Tool 1"));

    const auto copy = Scenes::FindComponent<ReplicaTransform>();
    ASSERT_TRUE(copy);
    auto& tool = *Scenes::FindObject("Tool 1");
    tool.SetPosition({4, 1, 2});
    // Two frames and an exact comparison are enough, because this is the owner's own copy, which
    // follows the tool locally.
    Step(2);
    EXPECT_EQ(copy->GetObject().Position(), Vec3(4, 1, 2));

    tool.Destroy();
    Step(2);
    // The Ref turns false once its object is destroyed, so the copy must not outlive the tool it
    // follows.
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace velmora::multiplayer
