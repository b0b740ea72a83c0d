#include "multiplayer/session/matchmaking.h"
#include "commerce/api/skins.h"
#include "foundation/locator/provider.h"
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

    /// Another game opens a session with these properties, and the relay tells the lobby of it.
    std::string OpenSessionElsewhere(const net::SessionProperties& properties) {
        const auto& lists = Record(runner->OnSessionListUpdated());
        const std::size_t listsBefore = lists.size();
        bool connected = false;
        others.push_back(
            wire::Socket::Connect(*wire::Address::Resolve("127.0.0.1", server.Port()),
                                  {[&](auto) { connected = true; }, [](auto, auto, auto&) {}, [](auto) {}}));
        auto& other = *others.back();
        if (!Soon([&] { return other.Poll(), connected; })) throw std::runtime_error("The relay took no other game");
        other.Send(0, wire::Reliable, wire::Start{.maxPlayers = 3, .properties = properties});
        other.Flush();
        if (!Soon([&] { return other.Poll(), lists.size() > listsBefore && !lists.back().empty(); }))
            throw std::runtime_error("The lobby heard of no session");
        return lists.back().back().name;
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<std::unique_ptr<wire::Socket>> others;
    /// Never runs, and starts only when the test says so.
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(false);
    Ref<net::NetworkRunner> runner;
};

TEST_F(Matchmaking, AListThatComesDuringAStartWaitsForItsOutcome) {
    const auto& lists = Record(runner->OnSessionListUpdated());
    ASSERT_TRUE(Soon([&] { return session->starts.size() == 1; }));
    EXPECT_EQ(session->starts[0].playerCount, SeatCount);

    const std::size_t listsBefore = lists.size();
    OpenSessionElsewhere({{"buildVersion", "other"}});
    EXPECT_GT(lists.size(), listsBefore);
    Step(5);
    EXPECT_EQ(session->starts.size(), 1u);

    // Only a failed start lets the latest list try again.
    session->result.Finish({net::ShutdownReason::GameNotFound});
    ASSERT_TRUE(Soon([&] { return session->starts.size() == 2; }, 10s));
    EXPECT_TRUE(session->starts[1].sessionName.empty());
}

/// An officer who chose the bomb squad's match and one who chose the plain match meet only their own kind.
TEST_F(Matchmaking, OfficersOfDifferentMatchesDoNotShareASession) {
    // The joiner's own start stays under way, so that only the lists given here are matched.
    const auto& lists = Record(runner->OnSessionListUpdated());
    ASSERT_TRUE(Soon([&] { return session->starts.size() == 1; }));
    const auto matchmaking = KinetraNetworkingProvider::GetNetworkMatchmakingService();
    const auto skins = commerce::SkinsProvider::GetSkinsRepository();
    const auto choose = [&](std::string_view skin) { skins->SaveCurrentSkin(*commerce::SkinsProvider::Find(skin)); };
    choose("Classic");
    const auto plain = OpenSessionElsewhere(matchmaking->GetSessionProperties());
    choose("SentrovaGuard");
    const auto squad = OpenSessionElsewhere(matchmaking->GetSessionProperties());
    ASSERT_EQ(lists.back().size(), 2u);

    for (const auto& [skin, joined] : {std::pair{"SentrovaGuard", squad}, {"Classic", plain}, {"Zombie", ""}}) {
        choose(skin);
        matchmaking->OnSessionListUpdated(SessionInfoList::With(lists.back())).Start(subscriptions);
        ASSERT_TRUE(Soon([&] { return session->starts.size() > 1; })) << skin;
        EXPECT_EQ(session->starts.back().sessionName, joined) << skin;
        EXPECT_EQ(session->starts.back().sessionProperties.at("skin"), skin);
        session->starts.pop_back();
    }
}

/// The retries and their fallback name the failure by its reason; a session that cannot be made is told in words.
using FailedStarts = GameTest;

TEST_F(FailedStarts, AreLoggedByTheirReasonAndANewSessionsFailureInWords) {
    const auto session = std::make_shared<FakeSession>(false);
    KinetraNetworkingProvider::SetNetworkRunnerService(session);
    session->result.Finish({net::ShutdownReason::GameIsFull});
    NetworkMatchmakingService matchmaking;
    const auto open = net::SessionInfo{
        .name = "Gate", .playerCount = 1, .maxPlayers = SeatCount, .properties = matchmaking.GetSessionProperties()};

    matchmaking.OnSessionListUpdated(SessionInfoList::With({open})).Start(subscriptions);
    ASSERT_TRUE(AdvanceUntil([&] { return Logged(LogType::Error).size() == 6; }, 20s));
    EXPECT_EQ(session->starts.size(), 5u);
    EXPECT_EQ(session->starts.back().sessionName, "Gate");
    const auto prefix = std::string("Network Matchmaking Service: ");
    std::vector<std::string> expected;
    for (int remaining : {4, 3, 2, 1, 0})
        expected.push_back(
            fmt::format("{}JoinRoomWith error - retries {} -  resultError GameIsFull", prefix, remaining));
    expected.push_back(prefix +
                       "JoinRoomWithOpenSlotFrom error fallback - error JoinRoomWithOpenSlotFrom Failed to "
                       "StartGame: GameIsFull; waiting for another list");
    EXPECT_EQ(Logged(LogType::Error), expected);

    matchmaking.OnSessionListUpdated(SessionInfoList::With({})).Start(subscriptions);
    ASSERT_TRUE(AdvanceUntil([&] { return Logged(LogType::Error).size() == 7; }, 5s));
    EXPECT_EQ(Logged(LogType::Error).back(),
              prefix + "Failed to join room when starting a new room because the session has no free seat");
}

}  // namespace
}  // namespace velmora::multiplayer
