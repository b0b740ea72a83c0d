/*
 * Checks the arithmetic of a passenger tally, then what settling a round does with the result: the
 * score posted to a leaderboard, the coins paid and the passengers counted towards progression.
 * The scoring table is plain calculation, while the reward tests run against a leaderboard that
 * records posts and against fixed remote values. Approve fills the round's passenger count, AtSeat
 * builds the match as one client sees it, and a frame has to pass after SettleLocalSeat before its
 * effects are read.
 */
#include "commerce/api/leaderboards.h"
#include "commerce/api/user_resources.h"
#include "foundation/runtime/runtime.h"
#include "multiplayer/match/match_rewards.h"
#include "round/api/progression.h"
#include "round/progression/progression_service.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using Tally = PassengersTypeProcessed;

// Expected values for one tally. The table fills the fields by position and the loop unpacks them
// the same way, so their order has to stay the same in all three places.
struct Figures {
    const char* what;
    Tally tally;
    int total;
    int safe;
    int penalty;
    int bonus;
    int passengers;
};

TEST(MatchPoints, EveryTallyIsScoredByTheMatchRules) {
    // A safe passenger is worth 100. Turning one away costs 150 in the safe score and 150 again as
    // a penalty: five safe and one rejected give 500 - 150 = 350, and 350 - 150 = 200 in total.
    // One safe and two rejected would come to -200 - 300 = -500, which the total cuts off at 0
    // while the parts stay negative. An approved criminal sets only the total to 0; the safe score
    // still reads 500.
    const Figures cases[]{
        {"the mixed round",
         {.safePassengers = 3, .wantedCriminals = 2, .wantedCriminalsWithIllegalItems = 1, .rejectedSafePassengers = 1},
         400,
         150,
         -150,
         0,
         7},
        {"an innocent turned away costs twice",
         {.safePassengers = 5, .rejectedSafePassengers = 1},
         200,
         350,
         -150,
         0,
         6},
        {"never below nothing", {.safePassengers = 1, .rejectedSafePassengers = 2}, 0, -200, -300, 0, 3},
        {"a criminal aboard spoils all",
         {.safePassengers = 5, .illegalItems = 2, .approvedCriminals = 1},
         0,
         500,
         0,
         0,
         8},
        {"two factors earn less than one", {.wantedCriminalsWithIllegalItems = 1, .illegalItems = 1}, 250, 0, 0, 0, 2},
        {"a defused and an exploded bomb cancel out",
         {.safePassengers = 2, .bombSuccess = 1, .bombFail = 1},
         200,
         200,
         -500,
         500,
         2},
        {"an exploded bomb alone", {.safePassengers = 4, .bombFail = 1}, 0, 400, -500, 0, 4},
        {"bombs are no passengers", {.bombSuccess = 2}, 1000, 0, 0, 1000, 0},
    };
    for (const auto& [what, tally, total, safe, penalty, bonus, passengers] : cases) {
        // The row's description is printed on failure, since the line number is the same for every
        // row.
        EXPECT_EQ(tally.CalculateTotalPoints(), total) << what;
        EXPECT_EQ(tally.GetSafePassengerScore(), safe) << what;
        EXPECT_EQ(tally.GetPenaltyPoints(), penalty) << what;
        EXPECT_EQ(tally.GetBonusPoints(), bonus) << what;
        EXPECT_EQ(tally.TotalPassengersProcessed(), passengers) << what;
    }
}

/// Answers every posted score at once, and keeps it with the board it went to.
struct Boards final : commerce::ILeaderboardService {
    Observable<commerce::LeaderboardScores> GetScores(std::string) override { return {}; }
    // This and the next one never complete, and neither leaves a record, so a score sent through
    // them would be missing from the posted list.
    Observable<Unit> UpdateScoreWith(int, std::string) override { return rx::Never(); }
    Observable<Unit> AddScoreWith(int, std::string) override { return rx::Never(); }
    Observable<Unit> AddExpiringScoreWith(int score, std::string scope) override {
        // Recorded when the method is called, whether or not anybody subscribes to the result.
        posted.emplace_back(score, std::move(scope));
        return rx::Return();
    }
    Observable<commerce::LeaderboardTopScores> GetTop(int, std::string) override { return {}; }

    std::vector<std::pair<int, std::string>> posted;
};

/// The results of a round as each client settles them for his own seat.
class MatchRewards : public GameTest {
protected:
    MatchRewards() {
        Provider::Set<commerce::ILeaderboardService>(boards);
        // The first level needs five passengers and the next one ten.
        remote.Set("progression_wave_values", "5,10");
        // One coin for ten points: a score of 600 pays 60.
        remote.Set("end_wave_score_to_coin_ratio", "0.1");
        toggles.Set(app_services::FeatureTogglesIds::IsProgressionWaveEnabled, true);
        toggles.Set(app_services::FeatureTogglesIds::IsSoftCurrencyEnabled, true);
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
    }

    /// Approves as many passengers, counting them for the round's progression.
    static void Approve(int passengers) {
        for (int i = 0; i < passengers; ++i)
            round::WavesProgressionProvider::AddPassengerToRoundProgression()->Execute();
    }
    // Tests compare this with the amount they read at their start, so they don't depend on what
    // the player owns to begin with.
    static int Coins() { return commerce::UserResourcesProvider::GetUserResourceService()->GetCurrentAmount("Coins"); }
    static round::WavesProgressionState Progression() {
        return round::WavesProgressionProvider::ProgressionService()->GetProgression();
    }
    static MatchStateInformation AtSeat(int seat, Tally tally, std::string name = "Bo") {
        MatchStateInformation match{.players = {"Ada", "", "Cy"}, .localPlayerSlot = seat};
        // The name and tally are written only for a real seat. NoSeat and SeatCount would index
        // outside the arrays, yet they still have to reach SettleLocalSeat as the local slot.
        if (IsSeat(seat)) {
            match.players[seat] = std::move(name);
            match.passengersTypeProcessed[seat] = tally;
        }
        return match;
    }

    AnalyticsRecorder analytics;
    ToggleOverrides toggles;
    RemoteValues remote;
    // Shared with the provider, so the tests read the posts from the very service that the
    // settlement used.
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
};

TEST_F(MatchRewards, TheLocalSeatIsPaidAndItsRoundCountsOnlyWhileSomebodySitsThere) {
    const int coins = Coins();
    Approve(6);

    // A seat that nobody holds, or none at all, settles nothing and leaves the round's count as it was.
    SettleLocalSeat(AtSeat(1, {.safePassengers = 6}, ""));
    // Two slots that are no seat: the value for having none, and the first number past the last
    // seat.
    SettleLocalSeat(AtSeat(NoSeat, {}));
    SettleLocalSeat(AtSeat(SeatCount, {}));
    Step();
    EXPECT_TRUE(boards->posted.empty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Progression().currentWave, 0);

    // The six passengers approved at the start are still counted, since the three calls above must
    // not use them up. Six safe passengers score 600, which is posted and paid as 60 coins.
    SettleLocalSeat(AtSeat(1, {.safePassengers = 6}));
    Step();
    ASSERT_EQ(boards->posted.size(), 1u);
    EXPECT_EQ(boards->posted[0].first, 600);
    EXPECT_TRUE(boards->posted[0].second.starts_with("vantrel-multiplayer")) << boards->posted[0].second;
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_EQ(Progression().currentWave, 1) << "six approved of the five that the first level needs";
}

TEST_F(MatchRewards, ACriminalAboardPaysNothingAndForgetsTheRoundsPassengers) {
    const int coins = Coins();
    Approve(4);
    // The criminal brings the score to 0, so nothing is posted or paid, and the four approved
    // passengers are dropped from the round's count.
    SettleLocalSeat(AtSeat(2, {.safePassengers = 3, .approvedCriminals = 1}));
    Step();
    EXPECT_TRUE(boards->posted.empty());
    EXPECT_EQ(Coins(), coins);

    // Had the four been kept, these two would fill the first level.
    Approve(2);
    // Two safe passengers score 200 and pay 20 coins. Progression stands at 2; with the first four
    // it would be 6 and past the five of the first level.
    SettleLocalSeat(AtSeat(2, {.safePassengers = 2}));
    Step();
    EXPECT_EQ(Progression().currentWave, 0);
    EXPECT_EQ(Progression().currentPassengers, 2);
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(MatchRewards, ANothingScoreIsNeitherPostedNorPaidButItsRoundStillCounts) {
    const int coins = Coins();
    Approve(2);
    // Two innocents turned away come to -300 - 300, cut off at 0. Unlike the round with a
    // criminal, which also scores 0, this one keeps its two approved passengers for progression.
    SettleLocalSeat(AtSeat(0, {.rejectedSafePassengers = 2}, "Ada"));
    Step();
    EXPECT_TRUE(boards->posted.empty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Progression().currentPassengers, 2);
}

}  // namespace
}  // namespace velmora::multiplayer
