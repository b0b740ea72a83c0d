/*
 * Checks the boards and screens of a round by what a player reads, hears and sees on them. The
 * Boards fixture opens the booth and disables the controller, so that its tests can turn screens
 * on by name. A test then sets values in the shared providers, fires an event or advances the
 * time, and reads back texts, playing clips, colours or active objects. RankingRows is tested
 * without a booth, on pages built by Page, which also feeds the leaderboard test.
 */
#include "scenes/round/boards.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "passengers/api/passenger_events.h"
#include "round/progression/progression_service.h"
#include "round/scoring/ranking_item_view.h"
#include "round/screens/defeat_screens.h"
#include "round/screens/leaderboard_screen.h"
#include "round/screens/screen_names.h"
#include "round/tutorial/tutorial_screens.h"
#include "round_test.h"

namespace velmora::round {
namespace {

// Builds a page whose rows run from 1 up to entries, while the player may stand outside them.
// Page(10, 20) holds rows 1 to 10, the player at 20 with 9000 - 2000 = 7000 points, and the
// neighbours 19 and 21. Without somebodyBelow the lower neighbour stays unset.
commerce::LeaderboardScores Page(int entries, int position, bool somebodyBelow = true) {
    const auto entry = [position](int at) {
        return commerce::LeaderboardScore{at, fmt::format("Officer {}", at), 9000 - 100 * at, at == position};
    };
    commerce::LeaderboardScores page{.playerScore = entry(position), .upperPlayerScore = entry(position - 1)};
    for (int at = 1; at <= entries; ++at) page.scores.push_back(entry(at));
    if (somebodyBelow) page.lowerPlayerScore = entry(position + 1);
    return page;
}

TEST(RankingRows, ShowTheTopAndThePlayersNeighbourhood) {
    const auto positions = [](const commerce::LeaderboardScores& page) {
        std::vector<int> shown;
        for (const auto& row : RankingRows(page)) shown.push_back(row.position);
        return shown;
    };
    EXPECT_THAT(positions(Page(10, 7)), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // A player beyond the top gets the first four rows and then his neighbourhood, seven in all.
    // With nobody below him there are six, and the fifth place does not fill the gap.
    EXPECT_THAT(positions(Page(10, 20)), ElementsAre(1, 2, 3, 4, 19, 20, 21));
    EXPECT_THAT(positions(Page(10, 20, false)), ElementsAre(1, 2, 3, 4, 19, 20));
    EXPECT_THAT(positions(Page(3, 8)), ElementsAre(1, 2, 3, 7, 8, 9));
    EXPECT_THAT(positions({}), IsEmpty());
}

class Boards : public RoundTest {
protected:
    Boards() {
        OpenBooth();
        controller->SetEnabled(false);
    }

    void TurnOn(std::string_view name) { controller->TurnScreenOn(name); }
};

TEST_F(Boards, TheFlightBoardFollowsTheClockAndTheCount) {
    TurnOn("FinalCall");
    WavesProvider::WaveTotalPassengers().Set(12);
    WavesProvider::PassengersEvaluated().Set(5);
    // 41.25 seconds come out as minutes, seconds and hundredths: 00, 41 and 25.
    WavesProvider::WaveTimeLeft().Set(waves::WaveTimeLeft(41.25s));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"5/12", "00:41:25"}));
}

TEST_F(Boards, TheResetCountdownStopsAtZero) {
    TurnOn("ResetGame");
    EXPECT_THAT(Texts(), Contains("00:00:03"));
    Advance(1.1s);
    EXPECT_THAT(Texts(), Contains("00:00:02"));
    // By now 11.1 seconds have passed on a countdown of three, so a clock without a floor would be
    // far below zero.
    Advance(10s);
    EXPECT_THAT(Texts(), Contains("00:00:00"));
}

TEST_F(Boards, ACountdownComesUpSilentThenTicksEachSecondAndEndsOnTheGo) {
    const auto heard = [this] {
        std::vector<std::string> keys;
        for (const auto& source : booth->GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) keys.push_back(source->Clip()->Name());
        }
        return keys;
    };
    TurnOn(ScreenNames::NextFlight);
    EXPECT_THAT(heard(), testing::Not(Contains(testing::StartsWith("fx/countdown"))));
    Advance(1.1s);
    EXPECT_THAT(heard(), testing::AllOf(Contains("fx/countdown_tick"), testing::Not(Contains("fx/countdown_go"))));
    Advance(2s);
    EXPECT_THAT(heard(), Contains("fx/countdown_go"));
}

TEST_F(Boards, TheLeaderboardKeepsANewRankUnlessItWasHiddenFirst) {
    const auto scoring = ScoringProvider::GetScoringService();
    scoring->AddScore(700);
    scoring->UpdateRank(30);
    leaderboards->page = Page(10, 20);

    TurnOn("Leaderboard");
    TurnOn("NextFlight");
    // The leaderboard was replaced before it came up, so the page's rank 20 must not overwrite the
    // new rank 30.
    Step(2);
    EXPECT_EQ(scoring->GetCurrentRank(), 30);

    // Showing it twice proves that the rows are replaced: 1 to 4 and 19 to 21 make seven, where
    // piled-up rows would make fourteen.
    for (int showing = 0; showing < 2; ++showing) {
        TurnOn("Leaderboard");
        EXPECT_EQ(Screen(), "");
        AwaitScreen("Leaderboard");
    }
    EXPECT_EQ(booth->GetAllInChildren<RankingItemView>().size(), 7u);
    EXPECT_EQ(scoring->GetCurrentRank(), 20);
    // The page gives the player 7000 points, yet the high score stays at the 700 earned here.
    EXPECT_EQ(scoring->GetHighScore(), 700);
}

TEST_F(Boards, ConfettiFliesOnlyWhileTheVictoryIsUp) {
    const auto confetti = booth->Find("Confetti");
    EXPECT_FALSE(confetti->IsActive());
    TurnOn("MissionCompleted");
    EXPECT_TRUE(confetti->IsActive());
    TurnOn("WaveProgression");
    EXPECT_FALSE(confetti->IsActive());
}

TEST_F(Boards, ABreachTooBigForTheBoardIsOnlyAWarning) {
    const auto view = booth->GetInChildren<DudivizaBreachView>(Inactive::Include);
    // With its slots cleared the board has room for none, so one item is already too many; seven
    // criminals are one more than its six.
    view->illegalItems.clear();
    view->ShowApprovedIllegalItems({nullptr});
    view->ShowFailedCriminals(std::vector<waves::PassengerFailedData>(7));
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("More than 0 illegal items", "More than 6 criminals"));
}

TEST_F(Boards, APassengersResultMarksInRedEachWayHeCouldHaveBeenCaught) {
    auto& card = scenes::CharacterResultCard().Instantiate(booth);
    Step();
    const auto view = card.Get<CharacterResultView>();
    EXPECT_FALSE(card.IsActiveSelf());

    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    const auto photo = std::make_shared<Texture>(4, 4);
    auto smuggler = std::make_shared<waves::PassengerData>();
    smuggler->hasIllegalItem = smuggler->hasIllegalFace = true;
    view->ShowWith({photo, smuggler});
    EXPECT_TRUE(card.IsActiveSelf());
    EXPECT_EQ(view->picture->texture, photo);
    EXPECT_EQ(view->scanner->color, red);
    EXPECT_EQ(view->luggage->color, white);
    EXPECT_EQ(view->face->color, red);

    // The card is reused without being hidden first, so the scanner and face marks of the last
    // passenger have to go back to white.
    auto packer = std::make_shared<waves::PassengerData>();
    packer->hasIllegalLuggage = true;
    view->ShowWith({photo, packer});
    EXPECT_EQ(view->scanner->color, white);
    EXPECT_EQ(view->luggage->color, red);
    EXPECT_EQ(view->face->color, white);
    view->Hide();
    EXPECT_FALSE(card.IsActiveSelf());
}

TEST_F(Boards, TheInstructorPraisesOneFindAndTheEndOfTheTutorial) {
    const auto radio = booth->GetInChildren<ScreenFTUEStep>(Inactive::Include)->radioAudioSource;
    const auto findSomething = [] { items::PassengerItemsProvider::OnIllegalItemGrabbed().OnNext(); };

    TurnOn("FTUEStep1");
    EXPECT_EQ(radio->Clip()->Name(), "tutorial/step1");
    findSomething();
    EXPECT_EQ(radio->Clip()->Name(), "tutorial/step1_found");
    // Stopping the clip lets the test notice a second praise, since the clip's name alone would
    // stay the same.
    radio->Stop();
    findSomething();
    EXPECT_FALSE(radio->IsPlaying());

    TurnOn("FTUEStep5");
    TurnOn("BoardingClose");
    EXPECT_EQ(radio->Clip()->Name(), "tutorial/step5_done");
    radio->Stop();
    TurnOn("MissionCompleted");
    EXPECT_FALSE(radio->IsPlaying());
}

}  // namespace
}  // namespace velmora::round
