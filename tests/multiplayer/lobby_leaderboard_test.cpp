/*
 * Drives the lobby's leaderboards with fake rankings that answer, fail or come late at the test's
 * command. One fixture has a board that splits its rows over a left and a right container, the
 * other has boards that stack them in one. Both bind the fakes by name before the boards are
 * created, because a board asks for its ranking as it starts. The tests read the rows back as
 * text, where the prefix Own marks the player's row, and count requests to show that switching
 * draws from what was already fetched.
 */
#include "multiplayer/lobby/lobby_leaderboard.h"
#include "foundation/locator/provider.h"
#include "mobile/lobby/lobby_screens.h"
#include "round/scoring/ranking_item_view.h"
#include "support/game_test.h"
#include "support/lobby_leaderboard.h"

namespace velmora::multiplayer {
namespace {

using commerce::LeaderboardScores;
using testing::ElementsAre;

/// A ranking that answers when the test says so, and counts how often it was asked.
struct Ranking final : commerce::IGetScores {
    // Every caller gets the same subject. An AsyncSubject keeps its final value or error and hands
    // it to late subscribers too, so a test may finish it before or after a board subscribes.
    Observable<LeaderboardScores> Execute() override {
        ++requests;
        return page;
    }
    AsyncSubject<LeaderboardScores> page;
    int requests = 0;
};

LeaderboardScores Page(int entries, int player) {
    LeaderboardScores page;
    // Points fall as the rank number grows: rank 1 has 999, rank 2 has 998.
    for (int rank = 1; rank <= entries; ++rank)
        page.scores.push_back({rank, fmt::format("P{}", rank), 1000 - rank, rank == player});
    // The player is given as a rank counted from 1, hence the - 1, and it must not exceed the
    // number of entries. With 0 nobody is marked and playerScore keeps its default.
    if (player > 0) page.playerScore = page.scores[player - 1];
    return page;
}

/// The lobby's board with its switch between the single-play and the match ranking, fed by rankings of the test's
/// making.
class SwitchingBoard : public GameTest {
protected:
    SwitchingBoard() {
        // Both rankings share one interface, so only the name tells them apart.
        Provider::Set<commerce::IGetScores>(single, "LeaderboardProvider.GetScores");
        Provider::Set<commerce::IGetScores>(matches, "LeaderboardProvider.GetMultiplayerScores");
        Object::Create("Board", [&](Object& object) {
            view = AddLobbyLeaderboard(object);
            view->singleplayerTexts = object.AddChild("Single play");
            view->multiplayerTexts = object.AddChild("Matches");
            view->singleplayerToggle = object.AddChild("Single play switch").Add<ui::Toggle>();
            view->multiplayerToggle = object.AddChild("Matches switch").Add<ui::Toggle>();
        });
        Step();
    }

    std::vector<std::string> Rows() const {
        // Rows of an earlier drawing can still hang in a container while they wait to be
        // destroyed, so they are left out. The left container is read before the right one.
        std::vector<std::string> rows;
        for (const auto& column : {view->rankingItemsLeftContainer, view->rankingItemsRightContainer}) {
            for (const auto& row : column->Children())
                if (!row->IsBeingDestroyed())
                    rows.push_back(row->Name() + " " + row->Get<round::RankingItemView>()->playerName->GetText());
        }
        return rows;
    }
    // Judges by the single-play caption only; when that is off, the answer is matches.
    std::string Caption() const { return view->singleplayerTexts->IsActiveSelf() ? "single" : "matches"; }

    std::shared_ptr<Ranking> single = std::make_shared<Ranking>(), matches = std::make_shared<Ranking>();
    Ref<mobile::MobileLobbyLeaderboardView> view;
};

TEST_F(SwitchingBoard, FetchesBothRankingsOnceAndRedrawsTheCachedOneAtEachSwitch) {
    single->page.Finish(Page(3, 2));
    EXPECT_EQ(Caption(), "single");
    EXPECT_THAT(Rows(), ElementsAre("Row P1", "Own P2", "Row P3"));

    matches->page.Finish(Page(1, 0));
    // The second round makes each visit a repeat, which must not ask for the ranking again.
    for (int twice = 0; twice < 2; ++twice) {
        view->multiplayerToggle->SetOn(true);
        Step();
        EXPECT_EQ(Caption(), "matches");
        EXPECT_THAT(Rows(), ElementsAre("Row P1"));
        EXPECT_FALSE(view->singleplayerToggle->IsOn());
        view->singleplayerToggle->SetOn(true);
        Step();
        EXPECT_EQ(Caption(), "single");
        EXPECT_EQ(Rows().size(), 3u);
        EXPECT_FALSE(view->multiplayerToggle->IsOn());
    }
    // One request for each ranking; the four switches added none.
    EXPECT_EQ(single->requests + matches->requests, 2);
}

TEST_F(SwitchingBoard, AFailedRankingShowsTheErrorWhileTheOtherStillShowsItsRows) {
    matches->page.OnError(std::runtime_error("no rankings"));
    single->page.Finish(Page(2, 1));
    view->multiplayerToggle->SetOn(true);
    EXPECT_TRUE(view->errorMessage->IsActiveSelf());
    Step();
    EXPECT_TRUE(Rows().empty());
    view->singleplayerToggle->SetOn(true);
    Step();
    EXPECT_THAT(Rows(), ElementsAre("Own P1", "Row P2"));
    // Here the message goes away with the switch back, unlike on the column board further down,
    // where it stays.
    EXPECT_FALSE(view->errorMessage->IsActiveSelf());
    EXPECT_TRUE(view->itemsContainer->IsActiveSelf());
}

/// The month's best ten, with the player at `position` (0: not on the board) between the players above and below him.
LeaderboardScores Around(int position, bool hasAbove = true, bool hasBelow = true) {
    LeaderboardScores page;
    // Only a position from 1 to 10 marks one of the ten as the player. At 12 none is marked, and
    // he is known from playerScore alone.
    for (int rank = 1; rank <= 10; ++rank)
        page.scores.push_back({rank, fmt::format("P{}", rank), 1000 - rank, rank == position});
    if (position == 0) return page;
    // The player and his neighbours carry names that the ten do not have, so a row tells its
    // source: at position 8, P8 would come from the best ten and Me comes from playerScore.
    page.playerScore = {position, "Me", 10, true};
    if (hasAbove) page.upperPlayerScore = {position - 1, "Above", 11, false};
    if (hasBelow) page.lowerPlayerScore = {position + 1, "Below", 9, false};
    return page;
}

/// The lobby's column boards: the single-play one, and the one with the switch, fed by rankings of the test's making.
class ColumnBoards : public GameTest {
protected:
    ColumnBoards() {
        Provider::Set<commerce::IGetScores>(single, "LeaderboardProvider.GetScores");
        Provider::Set<commerce::IGetScores>(matches, "LeaderboardProvider.GetMultiplayerScores");
        Object::Create("Boards", [&](Object& object) {
            board = object.AddChild("Single play").Add<VRLobbyLeaderboardView>();
            switching = object.AddChild("Switching").Add<LobbyWithMultiplayerLeaderboardView>();
            Fit(*board);
            Fit(*switching);
            switching->singleplayerTexts = switching->GetObject().AddChild("Single play caption");
            switching->multiplayerTexts = switching->GetObject().AddChild("Match caption");
            switching->singleplayerToggle = switching->GetObject().AddChild("Single play switch").Add<ui::Toggle>();
            switching->multiplayerToggle = switching->GetObject().AddChild("Match switch").Add<ui::Toggle>();
        });
        Step();
    }

    static void Fit(VRLobbyLeaderboardView& view) {
        // Both templates build the same row; only the name differs, and Rows reads that name to
        // tell the player's row from the others.
        view.otherPlayerRankingItemView = {"Row", AddRankingRow};
        view.playerRankingItemView = {"Own", AddRankingRow};
        view.guardOfTheMonthText = view.GetObject().AddChild("Best").Add<ui::Text>();
        view.errorMessage = view.GetObject().AddChild("Error").SetActive(false);
        view.rankingItemsContainer = view.GetObject().AddChild("Rows");
    }

    static std::string Rows(const VRLobbyLeaderboardView& view) {
        std::vector<std::string> rows;
        for (const auto& row : view.rankingItemsContainer->Children())
            if (!row->IsBeingDestroyed())
                rows.push_back(row->Name() + " " + row->Get<round::RankingItemView>()->playerName->GetText());
        return fmt::format("{}", fmt::join(rows, ", "));
    }

    std::shared_ptr<Ranking> single = std::make_shared<Ranking>(), matches = std::make_shared<Ranking>();
    Ref<VRLobbyLeaderboardView> board;
    Ref<LobbyWithMultiplayerLeaderboardView> switching;
};

TEST_F(ColumnBoards, ShowTheBestSevenOrTheBestAndThePlayerBetweenHisNeighbours) {
    // Up to place 7 the player is among the best seven, and these are shown. From 8 on the best
    // four are followed by Above, Me and Below, 4 + 3 = 7 rows. Without Below 6 rows remain;
    // without Above there are 5 best + 1 empty + 2 = 8.
    const struct {
        LeaderboardScores page;
        const char* rows;
    } cases[] = {
        {Around(3), "Row P1, Row P2, Own P3, Row P4, Row P5, Row P6, Row P7"},
        {Around(0), "Row P1, Row P2, Row P3, Row P4, Row P5, Row P6, Row P7"},
        {Around(7), "Row P1, Row P2, Row P3, Row P4, Row P5, Row P6, Own P7"},
        {Around(8), "Row P1, Row P2, Row P3, Row P4, Row Above, Own Me, Row Below"},
        {Around(8, true, false), "Row P1, Row P2, Row P3, Row P4, Row Above, Own Me"},
        {Around(12), "Row P1, Row P2, Row P3, Row P4, Row Above, Own Me, Row Below"},
        // Nobody just above him: one more of the best, and the row above him stands empty.
        {Around(12, false), "Row P1, Row P2, Row P3, Row P4, Row P5, Row , Own Me, Row Below"},
        {Page(3, 2), "Row P1, Own P2, Row P3"},
    };
    for (const auto& [page, rows] : cases) {
        board->ShowLeaderboard(page);
        // Each page is drawn on the same board with no Step in between, so rows of the page before
        // may still be waiting to go; Rows skips them.
        EXPECT_EQ(Rows(*board), rows) << "at " << page.playerScore.position;
        EXPECT_EQ(board->guardOfTheMonthText->GetText(), "P1");
    }

    // The board asked for this month's single-play ranking when it started; it comes late.
    single->page.Finish(Around(9));
    Step();
    EXPECT_EQ(Rows(*board), "Row P1, Row P2, Row P3, Row P4, Row Above, Own Me, Row Below");
}

TEST_F(ColumnBoards, TheSwitchingBoardFetchesBothOnceAndAFailureStaysWithItsRanking) {
    matches->page.OnError(std::runtime_error("no rankings"));
    single->page.Finish(Around(2));
    Step();
    EXPECT_TRUE(switching->singleplayerTexts->IsActiveSelf());
    EXPECT_EQ(Rows(*switching), "Row P1, Own P2, Row P3, Row P4, Row P5, Row P6, Row P7");

    for (int twice = 0; twice < 2; ++twice) {
        switching->multiplayerToggle->SetOn(true);
        Step();
        EXPECT_FALSE(switching->singleplayerToggle->IsOn());
        EXPECT_TRUE(switching->errorMessage->IsActiveSelf());
        EXPECT_EQ(Rows(*switching), "");

        switching->singleplayerToggle->SetOn(true);
        Step();
        EXPECT_TRUE(switching->singleplayerTexts->IsActiveSelf());
        EXPECT_FALSE(switching->multiplayerTexts->IsActiveSelf());
        EXPECT_EQ(Rows(*switching), "Row P1, Own P2, Row P3, Row P4, Row P5, Row P6, Row P7");
        // Once a ranking has failed, the message stays.
        EXPECT_TRUE(switching->errorMessage->IsActiveSelf());
    }
    // The one that is on stays on when tapped again.
    switching->singleplayerToggle->SetOn(false);
    // Switching off the active one is refused at once, so a ranking stays chosen.
    EXPECT_TRUE(switching->singleplayerToggle->IsOn());
    // Both boards asked for the single-play ranking, 1 + 1 = 2, but only the switching one asked
    // for the matches.
    EXPECT_EQ(single->requests, 2);
    EXPECT_EQ(matches->requests, 1);
}

}  // namespace
}  // namespace velmora::multiplayer
