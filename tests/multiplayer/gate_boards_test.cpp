/*
 * Hangs the boards of all gates in one hall and checks what they show as the match moves through
 * its phases. The tests write two shared values, the phase through Enter and the players, tallies
 * and clock through Play, then read texts and active flags back from the boards. Enter only stores
 * the phase, so time has to pass before the boards are read; Play brings its own Step. Gates count
 * from 0 in the code and from 1 in the texts.
 */
#include "multiplayer/api/match_provider.h"
#include "multiplayer/boards/gate_screens.h"
#include "round/screens/defeat_screens.h"
#include "scenes/round/boards.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using enum MultiplayerMatchState;

// The counts come in as ints and are cast to 8 bits, because braces refuse a narrowing conversion;
// a count above 255 would wrap.
constexpr PassengersTypeProcessed Tally(int safe, int wanted = 0, int approvedCriminals = 0, int bombs = 0) {
    return {.safePassengers = std::uint8_t(safe),
            .wantedCriminals = std::uint8_t(wanted),
            .approvedCriminals = std::uint8_t(approvedCriminals),
            .bombSuccess = std::uint8_t(bombs)};
}

/// The three gates of the match hall with their two boards each, as the match scene hangs them.
class GateBoards : public GameTest {
protected:
    GateBoards() {
        remoteValues.Set(app_services::RemoteConfigIds::MultiplayerTimerToStartRound, "9");
        Object::Create("Hall", [this](Object& hall) {
            for (int gate = 0; gate < SeatCount; ++gate) {
                booths[gate] = hall.AddChild(fmt::format("Booth {}", gate + 1));
                scenes::AddGateBoards(*booths[gate], gate);
            }
        });
        Step();
    }

    static void Enter(MultiplayerMatchState phase) { MultiplayerMatchProvider::CurrentMultiplayerState().Set({phase}); }
    void Play(MatchStateInformation match) {
        MultiplayerMatchProvider::GetMatchStateInformation().Set(std::move(match));
        Step();
    }

    /// Both boards of the gate, over the belt and by the window; only the latter has the later phases.
    template <class Board>
    std::vector<Ref<Board>> At(int gate) const {
        // Inactive boards have to be included, because a board whose phase is not on is switched
        // off and would otherwise be missed.
        return booths[gate]->GetAllInChildren<Board>(Inactive::Include);
    }
    template <class Board>
    Board& One(int gate) const {
        // Takes the last match, which relies on the window's board being found after the one over
        // the belt. There must be at least one, since back() on an empty vector is undefined.
        return *At<Board>(gate).back();
    }

    /// The phases whose boards are up at the gate.
    std::vector<MultiplayerMatchState> Shown(int gate) const {
        // A phase appears once for each board that shows it: two boards up in Waiting give
        // {Waiting, Waiting}, and a blank board adds nothing.
        std::vector<MultiplayerMatchState> shown;
        for (const auto& board : At<MultiplayerScreenBase>(gate)) {
            if (board->GetObject().IsActive()) shown.push_back(board->phase);
        }
        return shown;
    }

    RemoteValues remoteValues;
    std::array<Ref<Object>, SeatCount> booths;
};

TEST_F(GateBoards, EveryGateShowsTheBoardsOfThePhaseFromTheStart) {
    for (int gate = 0; gate < SeatCount; ++gate) {
        EXPECT_THAT(Shown(gate), testing::ElementsAre(Waiting, Waiting)) << "gate " << gate + 1;
        for (const auto& welcome : At<MultiplayerWelcomeGateScreen>(gate))
            EXPECT_EQ(welcome->gateNameText->GetText(), fmt::format("Gate {}", gate + 1));
        for (const auto& boarding : At<MultiplayerPassengerGateScreen>(gate))
            EXPECT_EQ(boarding->flightText->GetText(), fmt::format("AB0{}", gate + 1));
    }
    // Ends with Waiting, so the way back to the first phase is covered too and the blank board has
    // to return.
    for (const auto phase : {Round, GateClosed, Results, FlightResults, Waiting}) {
        Enter(phase);
        Step();
        // The board over the belt has nothing of its own to show after the flight, and goes blank.
        const bool overTheBelt = phase != Results && phase != FlightResults;
        for (int gate = 0; gate < SeatCount; ++gate) {
            const auto expected = overTheBelt ? std::vector{phase, phase} : std::vector{phase};
            EXPECT_EQ(Shown(gate), expected) << "gate " << gate + 1 << ", phase " << int(phase);
        }
    }
}

TEST_F(GateBoards, TheClockAndEachSeatsCountAreOnEveryGatesBoard) {
    Enter(Round);
    // The empty name marks seat 1 as free. The count shown for seat 0 is 3 safe + 1 wanted = 4.
    Play({.players = {"Ada", "", "Bo"},
          .passengersTypeProcessed = {Tally(3, 1), Tally(0), Tally(2)},
          .secondsLeft = 65});
    for (int gate = 0; gate < SeatCount; ++gate) {
        const auto& board = One<MultiplayerPassengerGateScreen>(gate);
        EXPECT_EQ(board.timerText->GetText(), "1:05");
        for (int seat = 0; seat < SeatCount; ++seat) {
            const SeatRow& row = board.subScreens[seat];
            EXPECT_EQ(row.noPlayerContainer->IsActiveSelf(), seat == 1);
            EXPECT_EQ(row.row->IsActiveSelf(), seat != 1);
            // Each gate marks the row of its own seat: gate 2 highlights row 2 and no other.
            EXPECT_EQ(row.playerBackground->IsActiveSelf(), seat == gate);
        }
        EXPECT_EQ(board.subScreens[0].scoreText->GetText(), "4");
        EXPECT_EQ(board.subScreens[2].usernameText->GetText(), "Bo");
    }
    Enter(Waiting);
    Play({.players = {"Ada", "", "Bo"}, .secondsLeft = 9});
    for (const auto& welcome : At<MultiplayerWelcomeGateScreen>(1)) EXPECT_EQ(welcome->timerText->GetText(), "0:09");
}

TEST_F(GateBoards, TheResultsShowTheGatesOwnPointsOrTheBoomAndThenTheBreach) {
    Enter(Results);
    // Gate 0 has 2 safe x 100 = 200, 1 wanted x 150 = 150 and 1 bomb x 500 = 500, so 850 in all.
    // Gate 1 approved one criminal, and its 5 safe passengers do not save it from the boom.
    Play({.players = {"Ada", "Bo", "Cy"}, .passengersTypeProcessed = {Tally(2, 1, 0, 1), Tally(5, 0, 1), Tally(0)}});
    const auto& scored = One<MultiplayerResultsGateScreen>(0);
    EXPECT_TRUE(scored.scoreContainer->IsActiveSelf());
    EXPECT_FALSE(scored.boomContainer->IsActiveSelf());
    EXPECT_EQ(scored.safePassengerText->GetText(), "200");
    EXPECT_EQ(scored.wantedCriminalText->GetText(), "150");
    EXPECT_EQ(scored.bonusPointsText->GetText(), "500");
    EXPECT_EQ(scored.finalScoreText->GetText(), "850");
    EXPECT_TRUE(scored.bonusPointsContainer->IsActiveSelf());
    EXPECT_FALSE(scored.penaltyPointsContainer->IsActiveSelf());

    // The boom for a third of the phase, then whom the player let through.
    const auto& breached = One<MultiplayerResultsGateScreen>(1);
    EXPECT_TRUE(breached.boomContainer->IsActiveSelf());
    EXPECT_FALSE(breached.scoreContainer->IsActiveSelf());
    // 2900 ms is just short of the change and 3100 ms just past it, so the breach comes about
    // three seconds in.
    Advance(2900ms);
    EXPECT_FALSE(breached.dudivizaBreachView->GetObject().IsActiveSelf());
    Advance(200ms);
    EXPECT_TRUE(breached.dudivizaBreachView->GetObject().IsActiveSelf());
}

TEST_F(GateBoards, ABreachStillToComeIsForgottenWhenTheResultsAreOver) {
    Enter(Results);
    Play({.players = {"Ada", "Bo", ""}, .passengersTypeProcessed = {Tally(1), Tally(1, 0, 1), Tally(0)}});
    // Results ends after one second with the breach still pending; the five seconds that follow
    // would be ample for it to appear.
    Advance(1s);
    Enter(FlightResults);
    Advance(5s);
    EXPECT_FALSE(One<MultiplayerResultsGateScreen>(1).dudivizaBreachView->GetObject().IsActiveSelf());
}

// One match and the places expected from it. Place 0 is the winner's, and players with equal
// tallies share a place.
struct Ranking {
    std::array<std::string, SeatCount> players;
    std::array<PassengersTypeProcessed, SeatCount> tallies;
    /// By seat; -1 where the seat is free.
    std::array<int, SeatCount> positions;
};

class RankingBoard : public GateBoards, public testing::WithParamInterface<Ranking> {};

TEST_P(RankingBoard, RanksEverySeatAlikeAtEveryGate) {
    const Ranking& ranking = GetParam();
    // The match is set before the phase here, so the board must rank what is already there when
    // its phase begins.
    Play({.players = ranking.players, .passengersTypeProcessed = ranking.tallies});
    Enter(FlightResults);
    Step();
    for (int gate = 0; gate < SeatCount; ++gate) {
        const auto& board = One<MultiplayerFlightResultsGateScreen>(gate);
        for (int seat = 0; seat < SeatCount; ++seat) {
            const auto& row = board.subScreens[seat];
            const int position = ranking.positions[seat];
            EXPECT_EQ(row.noPlayerContainer->IsActiveSelf(), position < 0);
            if (position < 0) continue;
            EXPECT_EQ(row.winnerContainer->IsActiveSelf(), position == 0) << "seat " << seat;
            // The place is also the index of the image: place 1 shows the second image only.
            for (int shown = 0; shown < 3; ++shown)
                EXPECT_EQ(row.playerPossibleImages[shown]->IsActiveSelf(), shown == position) << "seat " << seat;
            EXPECT_EQ(row.playerBackground->IsActiveSelf(), seat == gate);
        }
    }
}

// In the second case two players with 4 share place 0, and the one with 1 gets place 2, not 1. In
// the third all are equal too, yet they get 2 instead of sharing 0, because a tally of nothing
// ranks last.
INSTANTIATE_TEST_SUITE_P(GateBoards, RankingBoard,
                         testing::Values(
                             // The free seat's nothing is the lowest, so the lesser of two players is in the middle.
                             Ranking{{"Ada", "Bo", ""}, {Tally(5), Tally(3), Tally(0)}, {0, 1, -1}},
                             Ranking{{"Ada", "Bo", "Cy"}, {Tally(4), Tally(4), Tally(1)}, {0, 0, 2}},
                             // Nothing is always last, also when nobody scored.
                             Ranking{{"Ada", "Bo", "Cy"}, {Tally(0), Tally(0), Tally(0)}, {2, 2, 2}}));

}  // namespace
}  // namespace velmora::multiplayer
