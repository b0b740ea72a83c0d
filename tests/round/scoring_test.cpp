/*
 * Checks how a finished wave is judged, scored, paid in coins and posted, and how ranks and high
 * scores are read and kept. EndWave sets the wave, the clock and four verdicts and then runs the
 * end-of-wave action, so remote values and toggles have to be set before it. The score adds up
 * from wave to wave within a test, while the record of verdicts starts anew each time.
 */
#include "engine/device/preferences.h"
#include "round/api/progression.h"
#include "round/progression/progression_service.h"
#include "round/rules/game_rules_provider.h"
#include "round/scoring/persisted_high_score.h"
#include "round/scoring/scoring_service.h"
#include "round_test.h"

namespace velmora::round {
namespace {

using waves::WaveType;
using enum waves::WaveEndCondition;

class Scoring : public RulesTest {
protected:
    /// Settles a wave of four, with so many of them judged wrongly.
    void EndWave(Seconds clock, int criminalsApproved = 0, int innocentsRejected = 0,
                 WaveType type = WaveType::BaseGameplay) {
        WavesProvider::GetWaveService()->SetCurrentWave({.waveNumber = 3, .waveType = type});
        WavesProvider::WaveTotalPassengers().Set(4);
        WavesProvider::WaveTimeLeft().Set(waves::WaveTimeLeft(clock));
        record->Reset();
        // Two criminals and two innocents, of whom the first of each kind are misjudged. With
        // criminalsApproved at 1, the first criminal is wrong (0 >= 1 fails) and the second right.
        // Numbers above 2 change nothing more.
        for (int i = 0; i < 2; ++i) {
            record->AddDecision(i >= criminalsApproved, true);
            record->AddDecision(i >= innocentsRejected, false);
        }
        const auto& done = Record(GameRulesProvider::EndWaveAction()->Execute());
        Step(2);
        EXPECT_EQ(done.size(), 1u);
    }

    void StartUp() {
        const auto& done = Record(Object::Create("Runtime").Add<ScoringRuntimeBehaviour>().Initialize());
        Step(10);
        EXPECT_EQ(done.size(), 1u);
    }

    std::shared_ptr<ScoringService> scoring = ScoringProvider::GetScoringService();
    std::shared_ptr<waves::IWaveScoreRepository> record = WavesProvider::WaveScoreRepository();
};

TEST_F(Scoring, TheClockIsJudgedBeforeTheVerdicts) {
    // A clock at or below zero gives TimeUp whatever the verdicts, except in the tutorial wave.
    // When both mistakes are made, the approved criminal decides. The round still counts towards
    // the progression unless a criminal was approved, even if time ran out.
    const struct {
        Seconds clock;
        int criminalsApproved, innocentsRejected;
        WaveType type;
        waves::WaveEndCondition condition;
        bool progresses;
    } cases[]{
        {30s, 0, 0, WaveType::BaseGameplay, Victory, true},
        {0s, 0, 0, WaveType::BaseGameplay, TimeUp, true},
        {-10ms, 1, 0, WaveType::BaseGameplay, TimeUp, false},
        {0s, 0, 0, WaveType::BaseMechanicsFTUE, Victory, true},
        {30s, 1, 1, WaveType::BaseGameplay, DefeatByCriminalApproved, false},
        {30s, 0, 1, WaveType::BaseGameplay, DefeatByPassengerRejected, true},
    };
    for (const auto& wave : cases) {
        // Recorded anew for each case, so the size covers this wave alone. It is compared with a
        // bool, where true equals one.
        const auto& notifications = Record(WavesProgressionProvider::WaveProgressionNotification());
        EndWave(wave.clock, wave.criminalsApproved, wave.innocentsRejected, wave.type);
        EXPECT_EQ(record->GetWaveEndCondition(), wave.condition);
        EXPECT_EQ(notifications.size(), wave.progresses);
    }
}

TEST_F(Scoring, AWaveIsScoredPaidAndReported) {
    remote.Set("end_wave_score_to_coin_ratio", "0.05");
    EndWave(42.5s);
    // The half second earns nothing: 42.5 s gives 42. The sum is 1142, and 1142 * 0.05 = 57.1 pays
    // 57 coins.
    EXPECT_EQ(scoring->GetScore(), 400 + 200 + 42 + 500);
    EXPECT_EQ(Coins(), 57);

    const auto& report = analytics.Events("gpy_end_round").at(0);
    EXPECT_EQ(report["round_result"], Json("victory"));
    EXPECT_EQ(report["time_left"], Json("00:42:50"));
    EXPECT_EQ(report["correct_decisions"], Json(4));
    EXPECT_EQ(report["coins_earned"], Json(57));
    EXPECT_EQ(analytics.User()["total_score"], Json(1142));
}

TEST_F(Scoring, OnlyTheGainOverTheHighScoreIsPostedAndNeverTwice) {
    scoring->UpdateHighScore(1500);
    // Each wave earns 1200. The first total of 1200 is below 1500 and posts nothing, 2400 posts
    // the 900 above it, and 3600 posts the 1200 above 2400.
    for (int wave = 0; wave < 3; ++wave) EndWave(100s);
    EXPECT_THAT(leaderboards->posted, ElementsAre(2400 - 1500, 1200));
}

TEST_F(Scoring, CoinsRoundToEvenAndStopAtTheCap) {
    const auto rewards = GameRulesProvider::WaveCurrencyRewardService();
    remote.Set("end_wave_score_to_coin_ratio", "0.5");
    // 405 * 0.5 = 202.5 goes down to 202 and 407 * 0.5 = 203.5 up to 204, together 406. The 10000
    // that come next are cut to what is left below 5000.
    EXPECT_EQ(rewards->GiveCurrencyReward(405), 202);
    EXPECT_EQ(rewards->GiveCurrencyReward(407), 204);
    EXPECT_EQ(rewards->GiveCurrencyReward(20000), 5000 - 406);
    EXPECT_EQ(rewards->GiveCurrencyReward(100), 0);
    // The first report is the one for 100 * 0.5 = 50, of which nothing was paid. The reward that
    // was merely cut short made none.
    EXPECT_EQ(analytics.Events("gpy_coins_not_earned").at(0)["amount"], Json(50));

    toggles.Set("is_soft_currency_enabled", false);
    rewards->GiveCurrencyReward(100);
    EXPECT_EQ(analytics.Events("gpy_coins_not_earned").size(), 1u);
}

TEST_F(Scoring, StartUpKeepsTheSinglePlayEntryAndEntersANewcomerToMatches) {
    // The match page is left without an entry, which is why a post of 0 is expected.
    leaderboards->page.playerScore = {12, "Ada", 3400, true};
    StartUp();
    EXPECT_EQ(scoring->GetHighScore(), 3400);
    EXPECT_EQ(scoring->GetCurrentRank(), 12);
    EXPECT_THAT(leaderboards->posted, ElementsAre(0));
}

TEST_F(Scoring, AFailedReadIsNoRankUp) {
    scoring->UpdateRank(12);
    EXPECT_FALSE(scoring->IsNewRank(3));
    scoring->AddScore(100);
    // Rank 3 counts as new once there is a score. 0 is refused although it is smaller than 12.
    EXPECT_TRUE(scoring->IsNewRank(3));
    EXPECT_FALSE(scoring->IsNewRank(12));
    EXPECT_FALSE(scoring->IsNewRank(0));
}

TEST_F(Scoring, APersistedHighScoreCountsOnlyForLastMonth) {
    using namespace std::chrono;
    // In January, last month lies in the previous year. The first key below has the right month
    // but the wrong year, so it must not count.
    Calendar::Inject(sys_days(2026y / January / 15));
    const auto stored = ScoringProvider::GetPersistedHighScoreRepository();
    stored->Set(900, "vantrel-12-2024");
    EXPECT_EQ(stored->Get(), std::nullopt);
    stored->Set(500, "vantrel-12-2025");
    // A lower score for the same month does not replace the 500, while the 900 under the outdated
    // key did not keep the 500 out.
    stored->Set(400, "vantrel-12-2025");
    EXPECT_EQ(stored->Get(), 500);
    stored->Clear();
    EXPECT_EQ(stored->Get(), std::nullopt);
}

}  // namespace
}  // namespace velmora::round
