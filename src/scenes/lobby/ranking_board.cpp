#include "mobile/lobby/lobby_screens.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/props.h"
#include "scenes/round/boards.h"

namespace velmora::scenes {

void AddRankingBoard(Object& room) {
    constexpr float Units = 440;
    auto& board = kit::Board(AddAt(room, "Ranking board", lounge::Leaderboard.spot), "Board", {0, 0, -0.01f},
                             lounge::Leaderboard.size, Units);
    auto& view = board.GetObject().Add<mobile::MobileLobbyLeaderboardView>();
    auto& contents = kit::Column(board, kit::Gap).Across(ui::Align::Stretch).Growing().Named("Contents");
    view.popupContainer = contents.GetObject();

    auto& best = kit::Card(contents, "Officer of the month").Tall(64);
    kit::Icon(best, "military_tech", 40, palette::Yellow);
    view.singleplayerTexts = kit::Label(best, "shop.officer_of_month", kit::Strong).OneLine().GetObject();
    view.multiplayerTexts = kit::Label(best, "shop.match_officer_of_month", kit::Strong).OneLine().GetObject();
    view.guardOfTheMonthText = kit::Name(best, {26, ui::Typeface::Black, palette::Yellow}).Aligned(ui::Right).Growing();
    view.officerOfTheMonthContainer = best.GetObject();

    // The single-play ranking, or the matches'.
    auto& rankings = kit::Row(contents, kit::Gap).Named("Rankings");
    view.singleplayerToggle = kit::Toggle(rankings, "Single play ranking");
    kit::Label(rankings, "shop.ranking_single").OneLine();
    view.multiplayerToggle = kit::Toggle(rankings, "Match ranking");
    kit::Label(rankings, "shop.ranking_matches").OneLine();

    auto& columns = kit::Row(contents, kit::Gap).Across(ui::Align::Start).Growing();
    view.itemsContainer = columns.GetObject();
    // Five rows a column, each as wide as its half of the board.
    constexpr Vec2 RowSize{204, 40};
    view.rankingItemsLeftContainer = kit::Grid(columns, RowSize, 1, 6).Named("Left").GetObject();
    view.rankingItemsRightContainer = kit::Grid(columns, RowSize, 1, 6).Named("Right").GetObject();

    auto& error = kit::Column(contents).Named("Error").Hidden();
    kit::Icon(error, "cloud_off", 64, palette::Mist);
    kit::Label(error, "shop.ranking_error");
    view.errorMessage = error.GetObject();

    view.playerRankingItemView = RankingRow(true);
    view.otherPlayerRankingItemView = RankingRow(false);
}

}  // namespace velmora::scenes
