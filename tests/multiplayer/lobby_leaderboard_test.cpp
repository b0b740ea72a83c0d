#include "support/lobby_leaderboard.h"
#include "foundation/locator/provider.h"
#include "mobile/lobby/lobby_screens.h"
#include "round/scoring/ranking_item_view.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using commerce::LeaderboardScores;
using testing::ElementsAre;

/// A ranking that answers when the test says so, and counts how often it was asked.
struct Ranking final : commerce::IGetScores {
    Observable<LeaderboardScores> Execute() override {
        ++requests;
        return page;
    }
    AsyncSubject<LeaderboardScores> page;
    int requests = 0;
};

LeaderboardScores Page(int entries, int player) {
    LeaderboardScores page;
    for (int rank = 1; rank <= entries; ++rank)
        page.scores.push_back({rank, fmt::format("P{}", rank), 1000 - rank, rank == player});
    if (player > 0) page.playerScore = page.scores[player - 1];
    return page;
}

/// The lobby's board with its switch between the single-play and the match ranking, fed by rankings of the test's
/// making.
class SwitchingBoard : public GameTest {
protected:
    SwitchingBoard() {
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
        std::vector<std::string> rows;
        for (const auto& column : {view->rankingItemsLeftContainer, view->rankingItemsRightContainer}) {
            for (const auto& row : column->Children())
                if (!row->IsBeingDestroyed())
                    rows.push_back(row->Name() + " " + row->Get<round::RankingItemView>()->playerName->GetText());
        }
        return rows;
    }
    std::string Caption() const { return view->singleplayerTexts->IsActiveSelf() ? "single" : "matches"; }

    std::shared_ptr<Ranking> single = std::make_shared<Ranking>(), matches = std::make_shared<Ranking>();
    Ref<mobile::MobileLobbyLeaderboardView> view;
};

TEST_F(SwitchingBoard, FetchesBothRankingsOnceAndRedrawsTheCachedOneAtEachSwitch) {
    single->page.Finish(Page(3, 2));
    EXPECT_EQ(Caption(), "single");
    EXPECT_THAT(Rows(), ElementsAre("Row P1", "Own P2", "Row P3"));

    matches->page.Finish(Page(1, 0));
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
    EXPECT_FALSE(view->errorMessage->IsActiveSelf());
    EXPECT_TRUE(view->itemsContainer->IsActiveSelf());
}

}  // namespace
}  // namespace velmora::multiplayer
