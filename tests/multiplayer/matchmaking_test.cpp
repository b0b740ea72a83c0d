#include "multiplayer/session/matchmaking.h"
#include "multiplayer/api/match.h"
#include "multiplayer/api/session.h"
#include "server/server.h"
#include "support/fake_session.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

namespace wire = net::wire;

class Matchmaking : public GameTest {
protected:
    Matchmaking() {
        KinetraNetworkingProvider::SetNetworkRunnerService(session);
        Scenes::Register("Hall", [this](Object& scene) {
            auto& object = scene.AddChild("Session");
            runner = object.Add<net::NetworkRunner>(server.Url());
            object.Add<NetworkAutoJoiner>().networkRunner = runner;
        });
        Scenes::Load("Hall", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    /// Never runs, and starts only when the test says so.
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(false);
    Ref<net::NetworkRunner> runner;
};

TEST_F(Matchmaking, AListThatComesDuringAStartWaitsForItsOutcome) {
    const auto& lists = Record(runner->OnSessionListUpdated());
    ASSERT_TRUE(Soon([&] { return session->starts.size() == 1; }));
    EXPECT_EQ(session->starts[0].playerCount, SeatCount);

    // Another build opens a session, and the relay tells the lobby of it.
    const std::size_t listsBefore = lists.size();
    bool connected = false;
    const auto other = wire::Socket::Connect(*wire::Address::Resolve("127.0.0.1", server.Port()),
                                             {[&](auto) { connected = true; }, [](auto, auto, auto&) {}, [](auto) {}});
    ASSERT_TRUE(Soon([&] { return other->Poll(), connected; }));
    other->Send(0, wire::Reliable, wire::Start{.maxPlayers = 3, .properties = {{"buildVersion", "other"}}});
    other->Flush();
    ASSERT_TRUE(Soon([&] { return other->Poll(), lists.size() > listsBefore; }));
    Step(5);
    EXPECT_EQ(session->starts.size(), 1u);

    // Only a failed start lets the latest list try again.
    session->result.Finish({net::ShutdownReason::GameNotFound});
    ASSERT_TRUE(Soon([&] { return session->starts.size() == 2; }, 10s));
    EXPECT_TRUE(session->starts[1].sessionName.empty());
}

}  // namespace
}  // namespace velmora::multiplayer
