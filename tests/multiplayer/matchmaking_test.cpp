/*
 * Checks which session a player is sent to when the list of open sessions changes, and what
 * follows a failed start. In the Matchmaking fixture a second socket opens sessions on a real
 * relay, the relay sends its list to the scene's runner, and the starts that result are noted by a
 * FakeSession instead of being carried out. The later fixtures need no relay: they hand lists or
 * scenes straight to the services and read the starts, the tracked runner or the log.
 */
#include "multiplayer/session/matchmaking.h"
#include "commerce/api/skins.h"
#include "foundation/locator/provider.h"
#include "multiplayer/api/match.h"
#include "multiplayer/api/session.h"
#include "multiplayer/session/network_runner_service.h"
#include "server/server.h"
#include "support/fake_session.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

namespace wire = net::wire;

class Matchmaking : public GameTest {
protected:
    Matchmaking() {
        // The fake has to be in place before the scene loads, because the joiner begins to look
        // for a session by itself as soon as it is there.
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
        // Record hands back a reference to a growing vector, so the count taken now tells the list
        // that answers this call from those that came earlier.
        const auto& lists = Record(runner->OnSessionListUpdated());
        const std::size_t listsBefore = lists.size();
        bool connected = false;
        others.push_back(
            wire::Socket::Connect(*wire::Address::Resolve("127.0.0.1", server.Port()),
                                  {[&](auto) { connected = true; }, [](auto, auto, auto&) {}, [](auto) {}}));
        auto& other = *others.back();
        // The comma expression polls the socket on each try and then yields the flag, which the
        // socket's callback sets.
        if (!Soon([&] { return other.Poll(), connected; })) throw std::runtime_error("The relay took no other game");
        other.Send(0, wire::Reliable, wire::Start{.maxPlayers = 3, .properties = properties});
        other.Flush();
        if (!Soon([&] { return other.Poll(), lists.size() > listsBefore && !lists.back().empty(); }))
            throw std::runtime_error("The lobby heard of no session");
        // The session just opened is taken to be the last in the latest list. With the plain match
        // listed already, the squad's comes second and its name is the one returned.
        return lists.back().back().name;
    }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    // Declared after the server and therefore destroyed before it, so the sockets close while the
    // relay still stands.
    std::vector<std::unique_ptr<wire::Socket>> others;
    /// Never runs, and starts only when the test says so.
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>(false);
    Ref<net::NetworkRunner> runner;
};

// The joiner's first start stays unfinished while a session of another build is listed, and the
// count stays at 1. Failing it brings the second start, whose name is empty because the one listed
// session does not match and a new one is wanted.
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
    // The session properties carry the skin saved at the time they are asked for, so each choice
    // has to come before the properties or the list that should reflect it.
    const auto choose = [&](std::string_view skin) { skins->SaveCurrentSkin(*commerce::SkinsProvider::Find(skin)); };
    choose("Classic");
    const auto plain = OpenSessionElsewhere(matchmaking->GetSessionProperties());
    choose("SentrovaGuard");
    const auto squad = OpenSessionElsewhere(matchmaking->GetSessionProperties());
    ASSERT_EQ(lists.back().size(), 2u);

    // The three rounds share one list, plain first and squad second. SentrovaGuard must pass over
    // the first entry, Classic takes it, and Zombie matches neither, so its start has an empty
    // name.
    for (const auto& [skin, joined] : {std::pair{"SentrovaGuard", squad}, {"Classic", plain}, {"Zombie", ""}}) {
        choose(skin);
        matchmaking->OnSessionListUpdated(SessionInfoList::With(lists.back())).Start(subscriptions);
        ASSERT_TRUE(Soon([&] { return session->starts.size() > 1; })) << skin;
        EXPECT_EQ(session->starts.back().sessionName, joined) << skin;
        EXPECT_EQ(session->starts.back().sessionProperties.at("skin"), skin);
        // Taken off again so that the next round waits for its own start; otherwise the size would
        // be above 1 at once and back() would show the old one.
        session->starts.pop_back();
    }
}

/// A session is joined only when its properties are this build's, no more and no fewer, and it has a free seat; the
/// first such in the relay's order. Without one, a new session for three is made.
using Choosing = GameTest;

TEST_F(Choosing, TheFirstSessionOfThisBuildWithAFreeSeatOrANewOne) {
    NetworkMatchmakingService matchmaking;
    const auto ours = matchmaking.GetSessionProperties();
    // Replaces the value of a key that is there already and adds a pair for one that is not, so
    // the build key gives as many keys as before and "extra" gives one more.
    const auto with = [&](std::string key, std::string value) {
        auto properties = ours;
        properties[std::move(key)] = std::move(value);
        return properties;
    };
    auto fewer = ours;
    fewer.erase(NetworkMatchmakingService::PipelineSessionPropertyKey);
    const auto open = [](std::string name, net::SessionProperties properties, std::uint8_t players = 1) {
        return net::SessionInfo{
            .name = std::move(name), .playerCount = players, .maxPlayers = SeatCount, .properties = properties};
    };
    auto closed = open("Shut", ours);
    closed.isOpen = false;

    // The last case takes the longest path: Full has no seat, Shut is closed, and Free with 2
    // players is reached as the third entry.
    const struct {
        std::string name;
        std::vector<net::SessionInfo> sessions;
        /// Empty for a new session.
        std::string joined;
    } cases[] = {
        {"none", {}, ""},
        {"ours", {open("Ours", ours)}, "Ours"},
        {"another build", {open("Old", with(NetworkMatchmakingService::BuildVersionSessionPropertyKey, "0.0.1"))}, ""},
        {"another pipeline", {open("Other", with(NetworkMatchmakingService::PipelineSessionPropertyKey, "x"))}, ""},
        {"one key more", {open("More", with("extra", ""))}, ""},
        {"one key fewer", {open("Fewer", fewer)}, ""},
        {"full", {open("Full", ours, SeatCount)}, ""},
        {"closed", {closed}, ""},
        {"the first of two", {open("First", ours), open("Second", ours, 2)}, "First"},
        {"past a full one", {open("Full", ours, SeatCount), closed, open("Free", ours, 2)}, "Free"},
    };
    for (const auto& [name, sessions, joined] : cases) {
        // A new fake for each case makes entry 0 this case's start. The service object stays the
        // same, so it has to ask the provider for the runner service again at each list.
        const auto session = std::make_shared<FakeSession>(false);
        KinetraNetworkingProvider::SetNetworkRunnerService(session);
        matchmaking.OnSessionListUpdated(SessionInfoList::With(sessions)).Start(subscriptions);
        Step();
        ASSERT_EQ(session->starts.size(), 1u) << name;
        EXPECT_EQ(session->starts[0].sessionName, joined) << name;
        EXPECT_EQ(session->starts[0].sessionProperties, ours) << name;
        if (joined.empty()) EXPECT_EQ(session->starts[0].playerCount, 3) << name;
    }

    // Lists that come while a session runs change nothing.
    const auto running = std::make_shared<FakeSession>(true);
    KinetraNetworkingProvider::SetNetworkRunnerService(running);
    for (const auto& sessions : {std::vector<net::SessionInfo>{}, {open("Ours", ours)}})
        matchmaking.OnSessionListUpdated(SessionInfoList::With(sessions)).Start(subscriptions);
    Step();
    EXPECT_TRUE(running->starts.empty());
}

/// The runner service follows the runner of each scene that brings one, ending the one it had, and ends only once.
using RunnerTracking = GameTest;

TEST_F(RunnerTracking, ASceneWithARunnerReplacesTheTrackedOneAndOneWithoutKeepsIt) {
    for (const auto* name : {"First", "Second"})
        Scenes::Register(name, [name](Object& scene) { scene.AddChild(name).Add<net::NetworkRunner>(""); });
    Scenes::Register("Plain", [](Object&) {});
    NetworkRunnerService service;
    std::vector<std::string> tracked;
    service.GetReactiveNetworkRunner().Subscribe(subscriptions, [&](const Ref<net::NetworkRunner>& runner) {
        if (runner) tracked.push_back(runner->GetObject().Name());
    });
    const auto load = [&](std::string name) {
        Scenes::Load(std::move(name), LoadSceneMode::Additive).Subscribe(subscriptions);
        Step(2);
    };

    load("First");
    // A Ref turns empty when its object is destroyed; this one is held to see that happen once the
    // second runner has come.
    const Ref<net::NetworkRunner> first = service.GetRunner();
    load("Plain");
    EXPECT_EQ(service.GetRunner(), first);
    load("Second");
    EXPECT_FALSE(first) << "the first runner is shut down with its object";
    ASSERT_TRUE(service.GetRunner());
    EXPECT_THAT(tracked, testing::ElementsAre("First", "Second"));

    const Ref<net::NetworkRunner> second = service.GetRunner();
    service.Shutdown();
    Step();
    EXPECT_FALSE(second);
    service.Shutdown();
    EXPECT_THAT(Logged(LogType::Log),
                testing::IsSupersetOf({
                    "NetworkRunnerService: Updated Network Runner from new scene. Loaded the "
                    "network runner: Second",
                    "NetworkRunnerService: Shutdown called with Network Runner Available as: True",
                    "NetworkRunnerService: Shutdown called with Network Runner Available as: False",
                }));
}

/// The retries and their fallback name the failure by its reason; a session that cannot be made is told in words.
using FailedStarts = GameTest;

TEST_F(FailedStarts, AreLoggedByTheirReasonAndANewSessionsFailureInWords) {
    const auto session = std::make_shared<FakeSession>(false);
    KinetraNetworkingProvider::SetNetworkRunnerService(session);
    // The outcome is set before there is a start, so each start below fails without further help
    // from the test.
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
    // The number is what remains after the failure: the first of the five tries logs 4 and the
    // last logs 0. With the fallback's line that makes six errors. The texts are compared exactly,
    // including the two spaces before resultError.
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
