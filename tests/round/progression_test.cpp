/*
 * Checks how approved passengers add up to levels, what a level unlocks, what is saved, and what
 * the board shows of it. The fixture swaps in two small groups and two short levels. PlayRound
 * counts passengers and settles the round, after which a test reads the service's state, the
 * stored preferences, the recorded notifications or the slides. Progress builds up from one
 * PlayRound to the next within a test, so the order and size of the rounds matter.
 */
#include "engine/core/content.h"
#include "engine/device/preferences.h"
#include "round/progression/progression_board.h"
#include "round_test.h"

namespace velmora::round {
namespace {

class Progression : public RulesTest {
protected:
    Progression() {
        // Levels of 5 and 10 replace the four set by RulesTest, which keeps the sums in the tests
        // short.
        remote.Set("progression_wave_values", "5,10");
        const auto theme = [](std::string name) {
            return std::make_shared<waves::CharacterThemeConfig>(waves::CharacterThemeConfig{.name = name});
        };
        Provider::Set<ProgressionPassengerRepository>(
            std::make_shared<ProgressionPassengerRepository>(std::vector<ProgressionPassengerPointer>{
                {"pirates", {theme("captain"), theme("cook")}}, {"robots", {theme("tin"), theme("brass")}}}),
            "WavesProgressionProvider.ProgressionPassengerRepository");
    }

    static void PlayRound(int approved, bool success = true) {
        while (approved-- > 0) WavesProgressionProvider::AddPassengerToRoundProgression()->Execute();
        // The passengers counted above are settled here: a success adds them to the level, a
        // failure drops them.
        WavesProgressionProvider::ProcessProgressionFinishRound()->Execute(success);
    }
    // Asking has an effect: after an unlock the first call gives the whole group and the next a
    // single passenger. No passengers at all read as zero.
    static std::size_t SpecialPassengers() {
        return WavesProgressionProvider::GetSpecialProgressionWavePassengers()
            ->Execute()
            .value_or(CharacterThemes())
            .size();
    }
    static WavesProgressionState State() { return WavesProgressionProvider::ProgressionService()->GetProgression(); }

    void HangBoard() {
        Object::Create("Board", [this](Object& object) {
            board = scenes::AddProgressionPages(object);
            object.Add<WavesProgressionSinglePlayerView>().board = board;
        });
        Step();
    }
    /// The slides that show within a minute, in order.
    std::vector<std::string> Slides() {
        std::vector<std::string> seen;
        for (auto time = 0ms; time < 60s; time += 100ms) {
            std::string slide = "closed";
            // With no active page the board reads as closed, and with two the later child is
            // named. The looks are 100 ms apart, so a page that shows for less can be missed.
            for (const auto& page : board->GetObject().Children()) {
                if (page->IsActive()) slide = page->Name();
            }
            if (seen.empty() || seen.back() != slide) seen.push_back(slide);
            Advance(100ms);
        }
        return seen;
    }

    Ref<ProgressionBoard> board;
};

TEST_F(Progression, AnUnlockedGroupFillsTheNextWaveAndThenComesOneAtATime) {
    PlayRound(4);
    EXPECT_EQ(SpecialPassengers(), 0u);
    // 4 + 3 = 7 passes the first level of 5 and leaves 2 towards the next.
    PlayRound(3);
    EXPECT_EQ(State().currentWave, 1);
    EXPECT_EQ(State().currentPassengers, 2);
    EXPECT_EQ(SpecialPassengers(), 2u);
    EXPECT_EQ(SpecialPassengers(), 1u);
}

TEST_F(Progression, AFailedRoundIsForgotten) {
    PlayRound(4, false);
    // Had the failed four counted, this passenger would have been the fifth and reached the first
    // level.
    PlayRound(1);
    EXPECT_EQ(State().currentPassengers, 1);
}

TEST_F(Progression, EachGroupIsUnlockedOnceAndSurvivesARestart) {
    // 5 and 10 reach the two levels exactly. The 99 find no level left and must unlock nothing
    // more.
    for (const int approved : {5, 10, 99}) PlayRound(approved);
    // Each id is stored with a comma before it. Either group may come first, so both orders are
    // accepted.
    EXPECT_THAT(Preferences::GetString("ProgressionWavesIds"), testing::AnyOf(",pirates,robots", ",robots,pirates"));

    const ProgressionService restarted;
    EXPECT_EQ(restarted.GetProgression().currentWave, 2);
    EXPECT_EQ(restarted.GetProgression().neededPassengers, NoFurtherLevel);
    EXPECT_EQ(restarted.GetValidUnlockedWaves().size(), 2u);
}

TEST_F(Progression, ALevelUpReportsAndKeepsTheWholeSurplus) {
    const auto& shown = Record(WavesProgressionProvider::WaveProgressionNotification());
    // One round climbs one level at most: 20 - 5 leaves 15, and all of it is kept although the
    // next level needs just 10.
    PlayRound(20);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().currentWave, 1);
    EXPECT_EQ(shown.back().currentPassengers, 15);
    EXPECT_EQ(shown.back().currentPassengersNeeded, 10);
    EXPECT_EQ(analytics.User()["progression_current_passengers"], Json(15));
    EXPECT_EQ(State().currentPassengers, 15);
}

TEST_F(Progression, AfterAResetTheNextRoundStartsFromWhatWasLastShown) {
    PlayRound(3);
    Object::Create("Reset").Add<ProgressionReset>();
    Step();
    const auto& shown = Record(WavesProgressionProvider::WaveProgressionNotification());
    // The reset has put the count to zero, so this passenger makes it 1, while the notification
    // still starts from the 3 shown before.
    PlayRound(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().previousPassengers, 3);
    EXPECT_EQ(shown.back().currentPassengers, 1);
    EXPECT_EQ(State().currentPassengers, 1);
}

TEST_F(Progression, EveryThemeKeepsItsNetworkPlaceWhicheverGroupsAreOn) {
    // The fixture's groups are not the shipped ones; the places come from the shipped list all the same.
    const auto list = WavesProgressionProvider::ProgressionListConfigRepository();
    EXPECT_EQ(list->IndexOf("captain"), 0);
    EXPECT_EQ(list->IndexOf("king"), 3);
    EXPECT_EQ(list->IndexOf("tin"), -1);
    EXPECT_EQ(list->Get(3)->name, "king");
    EXPECT_EQ(list->Get(-1), nullptr);

    // Built without arguments, this repository holds the shipped groups and not the two of the
    // fixture.
    const ProgressionPassengerRepository shipped;
    for (const auto& group : shipped.GetAllValidPointers()) {
        for (const auto& theme : group.passengers) EXPECT_GE(list->IndexOf(theme->name), 0) << theme->name;
    }
}

TEST_F(Progression, AListThatWouldMisplaceAThemeIsRefused) {
    for (const auto& [themes, complaint] : {std::pair{R"(["captain", "nobody"])", "allConfigs[1]: is no character"},
                                            {R"(["captain", "king", "captain"])", "allConfigs[2]: is listed twice"}}) {
        // Doubled braces come out as single ones, which gives an object with the one key
        // allConfigs. The index in each complaint counts from zero.
        const auto file = Json::Parse(fmt::format(R"({{"allConfigs": {}}})", themes));
        EXPECT_THAT([&] { ReadProgressionListConfigs({file, "ProgressionListConfigs.json"}); },
                    testing::ThrowsMessage<ContentException>(
                        testing::HasSubstr(std::string("ProgressionListConfigs.json, ") + complaint)));
    }
}

TEST_F(Progression, AResetForgetsOnlyThePassengersOfTheLevelUnderWay) {
    PlayRound(7);
    const auto before = State();
    ASSERT_EQ(before.currentWave, 1);
    ASSERT_EQ(before.currentPassengers, 2);
    const auto& shared = Record(WavesProgressionProvider::ProgressionService()->GetProgressionUpdate());

    Object::Create("Reset").Add<ProgressionReset>();
    Step();
    EXPECT_EQ(State().currentPassengers, 0);
    EXPECT_EQ(State().currentWave, 1);
    EXPECT_EQ(State().currentUnlockedWaves, before.currentUnlockedWaves);
    EXPECT_EQ(Preferences::GetInt("ProgressionPassengers"), 0);
    EXPECT_EQ(Preferences::GetInt("ProgressionWave"), 1);
    // A single entry, still with 2 passengers, shows that the reset sent nothing on this stream,
    // although GetProgression already reads 0.
    ASSERT_EQ(shared.size(), 1u) << "the shared state is left as it was";
    EXPECT_EQ(shared.back().currentPassengers, 2);
}

TEST_F(Progression, UnreadableLevelsAreNoLevels) {
    // One unreadable value spoils the whole list: 50 passengers would otherwise be enough for the
    // 10 that follows it.
    for (const auto values : {"", "many,10"}) {
        remote.Set("progression_wave_values", values);
        PlayRound(50);
        EXPECT_EQ(State().currentWave, 0);
    }
}

TEST_F(Progression, SwitchedOffItCountsNothingAndItsBoardGoes) {
    // The switch must be off before the board is hung and the round is played. The Ref then reads
    // as false because the board has gone.
    toggles.Set("progression_wave_enabled", false);
    HangBoard();
    PlayRound(9);
    EXPECT_EQ(State().currentPassengers, 0);
    EXPECT_FALSE(board);
}

TEST_F(Progression, TheBoardTellsWhatTheRoundDid) {
    HangBoard();
    PlayRound(0);
    EXPECT_THAT(Slides(), ElementsAre("closed"));
    PlayRound(3);
    EXPECT_THAT(Slides(), ElementsAre("Levels", "closed"));
    // 3 + 4 passes the level of 5, so the unlocked group is shown, and then the levels again with
    // 2 of 10.
    PlayRound(4);
    EXPECT_THAT(Slides(), ElementsAre("Levels", "Unlocked", "Levels", "closed"));

    const auto& slots = board->waveProgressionSlideView->slots;
    EXPECT_TRUE(slots[0]->completeContainer->IsActiveSelf());
    EXPECT_EQ(slots[1]->currentText->GetText(), "2/10");

    // 2 + 8 reaches the last level exactly. The page after the unlocked group stays up to the end
    // of the minute, so no "closed" follows.
    PlayRound(8);
    EXPECT_THAT(Slides(), ElementsAre("Levels", "Unlocked", "round.soon_more"));
    EXPECT_EQ(analytics.Events("gpy_progression_display_popup").size(), 4u);
}

}  // namespace
}  // namespace velmora::round
