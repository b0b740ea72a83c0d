/*
 * Checks that a replica is outlined when the seat of the player who owns it is aimed at, even if
 * the seats are given out after the replica has arrived. The fixture brings up the match scene
 * through the scene service and then joins two players over a real relay. The test spawns on the
 * second runner, watches the copy on the first, and sends highlight events by seat number.
 */
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"
#include "multiplayer/sabotage/highlightable.h"
#include "multiplayer/sabotage/sabotage.h"
#include "server/server.h"
#include "support/fake_session.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

/// In the match scene, two players on a real relay: the second one's replica, as the first sees it, lights up when
/// his seat is aimed at.
class SeatOutline : public GameTest {
protected:
    SeatOutline() {
        for (const auto name : {"Loading", foundation::scene_names::Multiplayer, foundation::scene_names::LobbyV2})
            Scenes::Register(name, [](Object&) {});
        Scenes::Register("Gate", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server.Url()));
        });
        Assets::RegisterTemplate("replicas/officer", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            auto& outline = replica.Add<Highlightable>();
            outline.renderers = {replica.AddChild("Body").Add<MeshRenderer>(Mesh::Quad())};
            // One outline per seat, picked by index: seat 2 gets the third colour.
            outline.outlines = {{Color::Hex(0xE5484D)}, {Color::Hex(0x2FBF71)}, {Color::Hex(0x7CC6F2)}};
        });
        // Finished before the match scene is asked for, so that loading it has no download left to
        // wait for.
        foundation::ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
        // Runs, and leaves the runners of the test alone.
        KinetraNetworkingProvider::SetNetworkRunnerService(std::make_shared<FakeSession>(true));
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(
            foundation::scene_names::Multiplayer);
        Advance(5s);
        for (int player = 0; player < 2; ++player) {
            Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
            Step();
            runners.back()->StartGame({.playerCount = 3});
            EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
        }
    }

    // Changes a copy and sets it back whole, so the rest of the match information is kept. The
    // index is the seat, the value the id of the player in it.
    static void SeatPlayers(std::array<int, SeatCount> playerSlots) {
        auto match = MultiplayerMatchProvider::GetMatchStateInformation().Value();
        match.playerSlots = playerSlots;
        MultiplayerMatchProvider::GetMatchStateInformation().Set(match);
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
};

TEST_F(SeatOutline, AReplicaThatCameBeforeTheSeatsLightsUpAtTheSeatItsPlayerTookLater) {
    const auto& own = runners[1]->Spawn("replicas/officer");
    ASSERT_TRUE(Soon([&] { return bool(runners[0]->Find(own.Id())); }));
    // Lets the copy start up while no seats are set, which is the order this test is about.
    Step(2);
    const auto body = runners[0]->Find(own.Id())->GetObject().Find("Body")->Get<MeshRenderer>();

    SeatPlayers({runners[0]->LocalPlayer(), net::PlayerId(0), runners[1]->LocalPlayer()});
    // Seat 1 is not his, so the copy must stay dark; seat 2 holds the second player, who owns it.
    SabotagesProvider::OnHighlightedArea().OnNext({1});
    EXPECT_FALSE(body->outline);
    SabotagesProvider::OnHighlightedArea().OnNext({2});
    EXPECT_EQ(body->outline, Outline{Color::Hex(0x7CC6F2)});
    SabotagesProvider::OnUnhighlightedArea().OnNext({2});
    EXPECT_FALSE(body->outline);
}

}  // namespace
}  // namespace velmora::multiplayer
