/*
 * Checks points, the clock, difficulty by wave number, refusal of bad level data and the name
 * given to analytics. Most of the tests put a service from WavesProvider into a known state,
 * directly or through the fixture's Play and SetWaveNumber, and then read the result back. Nothing
 * here builds passengers; the tests read the rules that a build would draw on.
 */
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
    // The rows fit 200 points for a right rejection and 100 for a right approval: 5 and 4 of them
    // give 1400. What is added for accuracy falls with the mistakes from 500 to 300, 100 and 0,
    // and the 42 for time appears only in the rows without a mistake.
    constexpr Case Cases[] = {
        {5, 5, 0, 0, 0, 1500 + 42 + 500}, {5, 4, 0, 1, 0, 1400 + 300},
        {3, 5, 2, 0, 0, 1100 + 100},      {3, 4, 2, 1, 0, 1000},
        {5, 5, 0, 0, 2, 2042 + 2 * 550},
    };
    const auto score = WavesProvider::WaveScoreRepository();
    WavesProvider::WaveTotalPassengers().Set(10);
    // Set once, outside the loop, so the last expectation also shows that Reset leaves the end
    // condition alone.
    score->SetEndCondition(WaveEndCondition::DefeatByBombExploded);
    for (const Case& c : Cases) {
        score->Reset();
        // The first argument says whether the decision was right, the second whether the passenger
        // was a criminal: with 3 rejected and 2 missed, i from 0 to 2 is right, and 3 and 4 are
        // wrong.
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

TEST_F(WaveRules, TheFirstWaveIsEasyAndTheEighthHard) {
    const auto configuration = WavesProvider::WaveConfigurationRepository();
    // A wave is built while the one before it is still current.
    const auto build = [&](int wave) { SetWaveNumber(wave - 1); };
    // The pairs sit on both sides of each change of mood, 3 to 4 and 6 to 7, and 99 shows that
    // late waves keep the last one.
    for (const auto& [wave, mood] : {std::pair{1, "calm"},
                                     {3, "calm"},
                                     {4, "nervous"},
                                     {6, "nervous"},
                                     {7, "aggressive"},
                                     {8, "aggressive"},
                                     {99, "aggressive"}}) {
        build(wave);
        EXPECT_EQ(configuration->GetMood(), mood) << "wave " << wave;
    }
    // Comparing the whole set catches both a value out of range and one that never comes up; 50
    // draws make it very unlikely that one is missing by chance.
    const auto draws = [](const std::function<int()>& draw) {
        std::set<int> drawn;
        for (int i = 0; i < 50; ++i) drawn.insert(draw());
        return drawn;
    };
    const auto passengers = [&] { return configuration->GetPassengers(); };
    const auto criminals = [&] { return configuration->GetCriminals(); };

    build(1);
    EXPECT_EQ(draws(passengers), (std::set{4, 5}));
    EXPECT_EQ(draws(criminals), (std::set{1}));
    EXPECT_EQ(configuration->GetSeconds(4), 200s);
    build(8);
    EXPECT_EQ(draws(passengers), (std::set{8, 9, 10}));
    EXPECT_EQ(draws(criminals), (std::set{4, 5}));
    EXPECT_EQ(configuration->GetSeconds(8), 240s);
}

TEST_F(WaveRules, ALevelThatWouldBreakAWaveIsRefused) {
    for (const auto& [field, value] : {std::pair{"maxCriminalsPerRound", 7},
                                       {"amountOfPositiveCriminalStuff", 0},
                                       {"amountOfPositiveCriminalStuff", 4},
                                       {"maxPassengersPerRound", 1}}) {
        // Read afresh for each row, so that a row spoils one field and no more.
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
    // The skin is already Zombie here, yet the mode's own name is reported until the mode becomes
    // Skinned.
    Play(GameMode::Sentrova, "Zombie");
    EXPECT_EQ(tracking->GetTrackingProperty(), "Sentrova");
    Object::Create("Mode", [](Object& object) { object.Add<SetGameModeOnAwake>().gameMode = GameMode::Skinned; });
    EXPECT_EQ(tracking->GetTrackingProperty(), "Zombie");
}

}  // namespace
}  // namespace velmora::waves
