/*
 * Seats a real match controller through a relay server that the fixture owns, while a second
 * client sends it raw wire messages, and checks what the match accepts, refuses and forgets.
 * SitDownFirst has to run first: it loads the scene that fills the controller and runner, takes
 * seat 0 and stores the network id that Call and Confirmations need. ForgerJoins then opens the
 * hand-driven socket, whose incoming messages pile up in one list. Tests look at that list for
 * what the authority said, and at the shared match information for what the match now holds.
 */
#include "multiplayer/match/match_controller.h"
#include "backend/api/user_login.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/session/matchmaking.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

using testing::ElementsAre;
using Timers = app_services::RemoteConfigIds;
namespace wire = net::wire;

// Signs the local player in as "Ada", the name that the tests expect in seat 0.
struct Officer final : backend::ILoggedInUserService {
    Observable<backend::UserCredential> GetUserCredential() override {
        return rx::Return(backend::UserCredential{.userId = "1", .displayName = "Ada"});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }
};

/// Stands in for the gate's line: what the match asks of the waves.
struct Waves final : waves::IMultiplayerWaveSpawner {
    // Keeps each call in order, so a test can compare the whole sequence and notice an extra
    // request too.
    void Update(bool prepareWave, bool spawnWave) override { asked.emplace_back(prepareWave, spawnWave); }
    void Dispose() override {}
    std::vector<std::pair<bool, bool>> asked;
};

/// The match's object as the match scene holds it, seated by a real relay, and a second player who speaks the wire
/// by hand and so can say what no honest game would.
class MatchSeats : public GameTest {
protected:
    // These match the order in which the constructor adds the two components to the match object,
    // so a change there has to be made here as well.
    static constexpr int RoundStateBehaviour = 0, ControllerBehaviour = 1;
    // The first two belong to the controller and the last to the round state. Two of them share
    // the number 1 without a clash, because Call sends the behaviour's number along with the
    // index.
    static constexpr std::uint8_t RequestPosition = 1, ConfirmPosition = 2, ReceiveRequestPoints = 1;

    MatchSeats() {
        for (const auto name : {"Loading", foundation::scene_names::LobbyV2}) Scenes::Register(name, [](Object&) {});
        // The builder fills controller and runner when the hall is loaded, so both are empty until
        // SitDownFirst has run.
        Scenes::Register("Hall", [this](Object& scene) {
            auto& match = scene.AddChild("Match");
            match.Add<net::NetworkObject>("Match");
            auto& round = match.Add<RoundState>();
            controller = match.Add<MultiplayerMatchController>();
            controller->networkStates = {round};
            for (int slot = 0; slot < SeatCount; ++slot)
                controller->spawnPositions[slot] = scene.AddChild("Booth", {7.0f * float(slot), 0, 0});
            auto& session = scene.AddChild("Session");
            runner = session.Add<net::NetworkRunner>(server->Url());
            session.Add<ServerDisconnection>();
            session.Add<ReportPlayerLeft>();
        });
        // Long phases: the match waits while the seats are handed out.
        for (const auto* timer : {Timers::MultiplayerTimerToStartRound, Timers::MultiplayerTimerTotalRound,
                                  Timers::MultiplayerTimerGateClosed})
            remoteValues.Set(timer, "600");
        // Set before the hall is loaded, so its components find these services from their first
        // frame.
        Provider::Set<backend::ILoggedInUserService>(std::make_shared<Officer>());
        Provider::Set<waves::IMultiplayerWaveSpawner>(waves);
    }

    void SitDownFirst() {
        Scenes::Load("Hall", LoadSceneMode::Additive).Subscribe(subscriptions);
        Step();
        runner->StartGame({.playerCount = 3});
        // Waiting for seat 0 here fixes the order of arrival: the forger, who joins later, is then
        // given seat 1.
        ASSERT_TRUE(Soon([&] { return Match().localPlayerSlot == 0; }));
        match = controller->GetNetworkObject().Id();
        // Seated while the match waits: the gate prepares its wave.
        EXPECT_THAT(waves->asked, ElementsAre(std::pair(true, false)));
    }

    /// Joins the session by hand, as player 2.
    void ForgerJoins() {
        // The steps can't be swapped: the socket has to be connected before Start is sent, and the
        // session has to answer Started before a test calls into the match. The session size is
        // the same 3 that SitDownFirst asks for.
        bool connected = false;
        forger = wire::Socket::Connect(
            *wire::Address::Resolve("127.0.0.1", server->Port()),
            {[&](auto) { connected = true; }, [this](auto, auto, wire::Message& message) { heard.push_back(message); },
             [](auto) {}});
        ASSERT_TRUE(Poll([&] { return connected; }));
        Say(wire::Start{.maxPlayers = 3});
        ASSERT_TRUE(Poll([&] { return Heard<wire::Started>(); }));
    }

    template <class... Args>
    void Call(int behaviour, std::uint8_t index, const Args&... args) {
        // Goes to the object whose id SitDownFirst stored. The arguments are packed in the order
        // given, so they have to follow the parameter order of the receiving method.
        Say(wire::Call{.object = match,
                       .behaviour = std::uint8_t(behaviour),
                       .index = index,
                       .toAuthorityOnly = true,
                       .arguments = net::Archive::Pack(args...)});
    }
    void Say(const wire::Message& message) {
        forger->Send(0, wire::Reliable, message);
        forger->Flush();
    }
    [[nodiscard]] bool Poll(const std::function<bool()>& condition) {
        // The comma reads the socket first and then evaluates the condition, so each check sees
        // the messages that have just arrived. It needs a live forger; once the socket is reset,
        // tests wait with Soon instead.
        return Soon([&] { return forger->Poll(), condition(); });
    }
    template <class Message>
    bool Heard() const {
        // Searches everything heard since the list was last cleared, not only what is new.
        return std::ranges::any_of(heard, [](const auto& message) { return std::holds_alternative<Message>(message); });
    }
    /// The seats that the authority confirmed to anybody, as the forger heard them.
    std::vector<std::pair<int, int>> Confirmations() const {
        std::vector<std::pair<int, int>> seats;
        for (const auto& message : heard) {
            const auto* call = std::get_if<wire::Call>(&message);
            // Skips calls for other objects, for the round state and for the controller's other
            // methods, so only seat confirmations are counted.
            if (!call || call->object != match || call->behaviour != ControllerBehaviour ||
                call->index != ConfirmPosition)
                continue;
            // Read back as seat first, then player: a pair (1, 2) means that seat 1 belongs to
            // player 2.
            int slot = 0, player = 0;
            net::Archive::Unpack(call->arguments, slot, player);
            seats.emplace_back(slot, player);
        }
        return seats;
    }
    // Returns a copy, so a waiting condition has to call it again each time to see a change.
    static MatchStateInformation Match() { return MultiplayerMatchProvider::GetMatchStateInformation().Value(); }

    AnalyticsRecorder analytics;
    RemoteValues remoteValues;
    std::shared_ptr<Waves> waves = std::make_shared<Waves>();
    // Optional so that a test can take the relay away in the middle of a match.
    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    Ref<MultiplayerMatchController> controller;
    Ref<net::NetworkRunner> runner;
    net::NetworkId match = 0;
    std::unique_ptr<wire::Socket> forger;
    std::vector<wire::Message> heard;
};

// Asking twice must not take a second seat: both answers name seat 1 for player 2, and seat 2
// stays free at -1. The comma in the name arrives as a semicolon.
TEST_F(MatchSeats, ASecondRequestConfirmsTheSameSeatAndANameKeepsNoComma) {
    SitDownFirst();
    ForgerJoins();
    Call(ControllerBehaviour, RequestPosition, MultiplayerMatchController::Username("Bo,b"));
    Call(ControllerBehaviour, RequestPosition, MultiplayerMatchController::Username("Bo,b"));
    // Both requests have to be answered; a repeated one that was silently dropped would leave the
    // count at 1.
    ASSERT_TRUE(Poll([&] { return Confirmations().size() == 2; }));

    EXPECT_THAT(Confirmations(), ElementsAre(std::pair(1, 2), std::pair(1, 2)));
    EXPECT_THAT(controller->PlayersSlots.Get(), ElementsAre(1, 2, -1));
    EXPECT_THAT(Match().players, ElementsAre("Ada", "Bo;b", ""));
}

TEST_F(MatchSeats, PointsAreBookedOnlyForTheSendersOwnSeatAndAKnownType) {
    SitDownFirst();
    ForgerJoins();
    Call(ControllerBehaviour, RequestPosition, MultiplayerMatchController::Username("Bob"));
    ASSERT_TRUE(Poll([&] { return Confirmations().size() == 1; }));

    // Six requests that must be refused, then one that counts. Seats 0 and 2 are not the forger's,
    // 7 and -1 are no seats at all, and 8 and -3 are no known types. The valid one goes last, so
    // the test can wait for its booking before it counts the refusals.
    for (const RequestPoints forged :
         {RequestPoints{0, PassengerPointsType::BombSuccess}, RequestPoints{2, PassengerPointsType::BombSuccess},
          RequestPoints{7, PassengerPointsType::BombSuccess}, RequestPoints{-1, PassengerPointsType::BombSuccess},
          RequestPoints{1, PassengerPointsType(8)}, RequestPoints{1, PassengerPointsType(-3)},
          RequestPoints{1, PassengerPointsType::RejectedWanted}}) {
        Call(RoundStateBehaviour, ReceiveRequestPoints, forged);
    }
    ASSERT_TRUE(Poll([&] { return Match().passengersTypeProcessed[1].wantedCriminals == 1; }));

    // Whole tallies are compared, so a forged bomb booked to any seat would show up here.
    EXPECT_THAT(Match().passengersTypeProcessed,
                ElementsAre(PassengersTypeProcessed(), PassengersTypeProcessed{.wantedCriminals = 1},
                            PassengersTypeProcessed()));
    // One warning for each refused request, and none for the valid one.
    EXPECT_EQ(
        std::ranges::count_if(Logged(LogType::Warning),
                              [](const std::string& line) { return line.find("cannot have") != std::string::npos; }),
        6);
    EXPECT_THAT(Logged(LogType::Error), testing::IsEmpty());
}

TEST_F(MatchSeats, ALeaverFreesHisSeatAndItsTallyForTheNextComer) {
    SitDownFirst();
    ForgerJoins();
    Call(ControllerBehaviour, RequestPosition, MultiplayerMatchController::Username("Bob"));
    ASSERT_TRUE(Poll([&] { return Confirmations().size() == 1; }));
    Call(RoundStateBehaviour, ReceiveRequestPoints, RequestPoints{1, PassengerPointsType::ApprovedTourist});
    ASSERT_TRUE(Poll([&] { return Match().passengersTypeProcessed[1].safePassengers == 1; }));

    // Destroying the socket is how the player leaves. The wait below uses Soon, because Poll would
    // go through the forger that is now gone.
    forger.reset();
    ASSERT_TRUE(Soon([&] { return Match().playerSlots[1] == -1; }));
    EXPECT_THAT(Match().players, ElementsAre("Ada", "", ""));
    // The leaver's one safe passenger has to be gone, or the next player in seat 1 would start
    // with it.
    EXPECT_EQ(Match().passengersTypeProcessed[1], PassengersTypeProcessed());

    // Without this, the Started and the confirmation from the first visit would satisfy the waits
    // below before the newcomer was answered.
    heard.clear();
    ForgerJoins();
    Call(ControllerBehaviour, RequestPosition, MultiplayerMatchController::Username("Cy"));
    ASSERT_TRUE(Poll([&] { return Confirmations().size() == 1; }));
    // Only the seat is checked; the player number that the newcomer gets is left open.
    EXPECT_EQ(Confirmations().front().first, 1);
}

TEST_F(MatchSeats, APhaseTheMatchDoesNotHaveIsIgnoredWithAWarning) {
    SitDownFirst();
    // Casts a number that names no phase. The shared state has to stay at Waiting, and the log has
    // to carry a warning but no error.
    controller->State.Set(MultiplayerMatchState(9));
    Step(3);
    EXPECT_EQ(MultiplayerMatchProvider::CurrentMultiplayerState().Value().stateName, MultiplayerMatchState::Waiting);
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("no phase 9")));
    EXPECT_THAT(Logged(LogType::Error), testing::IsEmpty());
}

TEST_F(MatchSeats, LosingTheRelayForgetsTheSeatAndThePhaseAndGoesToTheLobby) {
    SitDownFirst();
    // Shows that the seat was confirmed before the loss, so the opposite check at the end proves
    // that it was forgotten.
    ASSERT_TRUE(MultiplayerMatchProvider::OnConfirmPosition().IsCompleted());
    // Shuts the relay down while the local player is seated.
    server.reset();
    ASSERT_TRUE(Soon([] {
        return foundation::NimbelSceneManagerProvider::GetSceneManagerService()->GetActiveSceneName() ==
               foundation::scene_names::LobbyV2;
    }));
    // Told once, by the reason's name.
    const auto& told = analytics.Events("tec_disconnected_from_server");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front()["reason"], "ConnectionLost");
    EXPECT_FALSE(MultiplayerMatchProvider::OnConfirmPosition().IsCompleted());
    // Equal to a default object, so names, seats, tallies and the local slot are all back at their
    // starting values.
    EXPECT_EQ(Match(), MatchStateInformation());
    EXPECT_EQ(MultiplayerMatchProvider::CurrentMultiplayerState().Value().stateName, MultiplayerMatchState::Waiting);
}

}  // namespace
}  // namespace velmora::multiplayer
