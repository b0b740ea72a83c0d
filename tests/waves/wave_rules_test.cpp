#include "waves/builder/wave_configuration.h"
#include "waves/state/set_game_mode_on_awake.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using WaveRules = WavesTest;

TEST_F(WaveRules, ScoresVerdictsAccuracyTimeAndBombs) {
    struct Case {
        int rejected, approved, missed, wronged, bombs, score;
    };
    constexpr Case Cases[] = {
        {5, 5, 0, 0, 0, 1500 + 42 + 500}, {5, 4, 0, 1, 0, 1400 + 300},
        {3, 5, 2, 0, 0, 1100 + 100},      {3, 4, 2, 1, 0, 1000},
        {5, 5, 0, 0, 2, 2042 + 2 * 550},
    };
    const auto score = WavesProvider::WaveScoreRepository();
    WavesProvider::WaveTotalPassengers().Set(10);
    score->SetEndCondition(WaveEndCondition::DefeatByBombExploded);
    for (const Case& c : Cases) {
        score->Reset();
        for (int i = 0; i < c.rejected + c.missed; ++i) score->AddDecision(i < c.rejected, true);
        for (int i = 0; i < c.approved + c.wronged; ++i) score->AddDecision(i < c.approved, false);
        for (int i = 0; i < c.bombs; ++i) {
            score->AddBombFound();
            score->AddBombDefused();
        }
        score->SetTimeRemaining(Seconds(42.7f));
        EXPECT_EQ(score->GetWaveResult().GetPoints().waveScore, c.score);
        EXPECT_EQ(score->GetWaveResult().HasCriminalsApproved(), c.missed > 0);
    }
    EXPECT_EQ(score->GetWaveEndCondition(), WaveEndCondition::DefeatByBombExploded);
}

TEST_F(WaveRules, TheClockReadsMinutesSecondsAndHundredths) {
    const auto text = [](float seconds) { return WaveTimeLeft(Seconds(seconds)).GetTimeWithFormat(); };
    EXPECT_EQ(text(125.5f), "02:05:50");
    EXPECT_EQ(text(59.99f), "00:59:99");
    EXPECT_EQ(text(-0.3f), "00:00:00");
    EXPECT_TRUE(WaveTimeLeft(1s).RemoveTime(1s).TimeExpired());
    EXPECT_FALSE(WaveTimeLeft(60s).LessThanAMinute());
}

TEST_F(WaveRules, DifficultyFollowsTheCurrentWave) {
    const auto configuration = WavesProvider::WaveConfigurationRepository();
    for (const auto& [number, mood] :
         {std::pair{1, "calm"}, {2, "nervous"}, {3, "nervous"}, {4, "aggressive"}, {99, "aggressive"}}) {
        SetWaveNumber(number);
        EXPECT_EQ(configuration->GetMood(), mood);
    }
    std::set<int> passengers;
    for (int i = 0; i < 50; ++i) passengers.insert(configuration->GetPassengers());
    EXPECT_EQ(passengers, (std::set{8, 9, 10}));
    EXPECT_EQ(configuration->GetSeconds(8), 280s);
}

TEST_F(WaveRules, ALevelThatWouldBreakAWaveIsRefused) {
    for (const auto& [field, value] : {std::pair{"maxCriminalsPerRound", 7},
                                       {"amountOfPositiveCriminalStuff", 0},
                                       {"amountOfPositiveCriminalStuff", 4},
                                       {"maxPassengersPerRound", 1}}) {
        Json file = Content::ReadJson("waves/WaveConfiguration.json").Raw();
        Json levels = file.At("difficultyConfigurations");
        levels.AsArray()[1].Set(field, value);
        file.Set("difficultyConfigurations", levels);
        EXPECT_THAT([&] { WaveConfiguration::Read({file, "waves"}); },
                    ThrowsMessage<ContentException>(HasSubstr(std::string("[1].") + field)));
    }
}

TEST_F(WaveRules, ASceneSetsTheModeThatAnalyticsNames) {
    const auto tracking = WavesProvider::GameModeTrackingProperty();
    Play(GameMode::Sentrova, "Zombie");
    EXPECT_EQ(tracking->GetTrackingProperty(), "Sentrova");
    Object::Create("Mode", [](Object& object) { object.Add<SetGameModeOnAwake>().gameMode = GameMode::Skinned; });
    EXPECT_EQ(tracking->GetTrackingProperty(), "Zombie");
}

}  // namespace
}  // namespace velmora::waves
