#include "engine/assets/assets.h"
#include "engine/net/network_runner.h"
#include "engine/net/network_transform.h"
#include "multiplayer/bingo/bingo_replica.h"
#include "multiplayer/bomb/bomb_replicas.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

/// Counts how often its object is switched on.
struct Replays final : Component {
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
            seat.Add<net::NetworkObject>("BombFeedback2");
            auto& feedback = seat.Add<NetworkMultiplayerBombFeedback>();
            feedback.slot = 2;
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
            bingo.replicaTransform->SetEnabled(false);
        });
    }

    Player Join() {
        Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        const Player player = players.back();
        player.runner->StartGame({.playerCount = 3});
        EXPECT_TRUE(Soon([&] { return player.feedback->IsSpawned(); }));
        return player;
    }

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
        if (const auto replica = own.Get<BombReplica>()) replica->Setup(bomb);
        if (const auto replica = own.Get<BingoReplica>()) replica->replicaTransform->Init(bomb);
        const Object& theirs = ReplicaOf(own, other);
        EXPECT_FALSE(own.Find("Visual")->IsActive()) << key;
        EXPECT_TRUE(theirs.Find("Visual")->IsActive()) << key;

        bomb.SetPosition({2, 1, 3});
        EXPECT_TRUE(Soon([&] { return glm::distance(theirs.Position(), bomb.Position()) < 0.01f; })) << key;
    }
}

TEST_F(SeatReplicas, ABlastIsReplayedForEverybodyButTheOneWhoseBombWentOff) {
    const auto exploded = Join(), first = Join(), second = Join();
    exploded.feedback->RpcBomb();
    ASSERT_TRUE(Soon([&] { return first.explosion->count == 1 && second.explosion->count == 1; }));
    Advance(500ms);
    EXPECT_EQ(exploded.explosion->count, 0);
    EXPECT_EQ(first.explosion->count, 1);
}

}  // namespace
}  // namespace velmora::multiplayer
