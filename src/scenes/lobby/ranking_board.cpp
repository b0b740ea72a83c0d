#include "mobile/lobby/lobby_screens.h"
#include "mobile/setup/platform_switches.h"
#include "multiplayer/lobby/lobby_leaderboard.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/props.h"
#include "scenes/round/boards.h"

namespace velmora::scenes {
namespace {

constexpr float Units = 440;
/// A half-wide board is drawn a little smaller, to hold its seven rows under the switches, and under them the message
/// that the other ranking could not be had.
constexpr float ColumnUnits = 570;
constexpr Vec2 RowSize{204, 40};
/// The touch board's ten rows stand in one column, a little tighter than the headset's.
constexpr float TouchBoardWidth = Units * lounge::Leaderboard.size.x / lounge::Leaderboard.size.y;
constexpr float TouchPadding = 16, TouchGap = 8, TouchRowGap = 2, TouchRowHeight = 26;
constexpr kit::TextStyle TouchRow{18, ui::Typeface::Bold};

struct OfficerCard {
    Ref<Object> card;
    Ref<Object> singleplayerCaption;
    /// Only on a board that can show the matches' ranking.
    Ref<Object> multiplayerCaption;
};

/// The card with the name of the month's best player, which `guard` shows. The name goes under the caption, with the
/// medal, so that it has the card's whole width, at the size that the card's height leaves it.
OfficerCard AddOfficerOfTheMonth(ui::Layout& contents, Ref<ui::Text>& guard, bool showsMatches) {
    auto& best = kit::Card(contents, "Officer of the month").Tall(64).Padded(16, 4);
    auto& captions = kit::Column(best, 0).Across(ui::Align::Stretch).Growing();
    const auto caption = [&](std::string_view key) -> Ref<Object> {
        return kit::Label(captions, key, kit::Strong).OneLine().Aligned(ui::Left).GetObject();
    };
    OfficerCard card{best.GetObject(), caption("shop.officer_of_month")};
    if (showsMatches) card.multiplayerCaption = caption("shop.match_officer_of_month");
    auto& nameLine = kit::Row(captions, 6);
    kit::Icon(nameLine, "military_tech", 26, palette::Yellow);
    guard = kit::Name(nameLine, {20, ui::Typeface::Black, palette::Yellow}).Aligned(ui::Left).Growing();
    return card;
}

/// The switches between the single-play and the matches' ranking: side by side, or one over the other.
std::pair<Ref<ui::Toggle>, Ref<ui::Toggle>> AddRankingSwitches(ui::Layout& contents, const std::string& prefix,
                                                               bool isNarrow) {
    auto& rankings = isNarrow ? kit::Column(contents, 4).Across(ui::Align::Start) : kit::Row(contents, kit::Gap);
    rankings.Named("Rankings");
    const auto add = [&](const std::string& name, std::string_view caption) -> ui::Toggle& {
        auto& line = isNarrow ? kit::Row(rankings, kit::Gap) : rankings;
        auto& toggle = kit::Toggle(line, prefix + name);
        kit::Label(line, caption).OneLine();
        return toggle;
    };
    auto& single = add("Single play ranking", "shop.ranking_single");
    auto& matches = add("Match ranking", "shop.ranking_matches");
    return {single, matches};
}

/// The message that a ranking cannot be had. A column board keeps it under the other ranking's rows once shown, so
/// there it is a line beside a small icon.
Ref<Object> AddErrorMessage(ui::Layout& contents, bool isNarrow) {
    auto& error = (isNarrow ? kit::Row(contents, kit::Gap) : kit::Column(contents)).Named("Error").Hidden();
    kit::Icon(error, "cloud_off", isNarrow ? 32 : 64, palette::Mist);
    auto& words = kit::Label(error, "shop.ranking_error");
    if (isNarrow) words.Growing();
    return error.GetObject();
}

/// The touch edition's board: the month's best ten in one column, with a switch between the two rankings. One column,
/// so that each row's name has the board's whole width: the longest nickname reads whole from the camera's stop.
Object& AddTouchBoard(Object& wall) {
    auto& board =
        kit::Board(wall, "Board", {0, 0, -0.01f}, lounge::Leaderboard.size, Units).Padded(TouchPadding).Gap(TouchGap);
    auto& view = board.GetObject().Add<mobile::MobileLobbyLeaderboardView>();
    auto& contents = kit::Column(board, TouchGap).Across(ui::Align::Stretch).Growing().Named("Contents");
    view.popupContainer = contents.GetObject();

    const auto best = AddOfficerOfTheMonth(contents, view.guardOfTheMonthText, true);
    view.singleplayerTexts = best.singleplayerCaption;
    view.multiplayerTexts = best.multiplayerCaption;
    view.officerOfTheMonthContainer = best.card;
    std::tie(view.singleplayerToggle, view.multiplayerToggle) = AddRankingSwitches(contents, "", false);

    // The view's two halves of the ten, the first five over the others.
    auto& rows = kit::Column(contents, TouchRowGap).Across(ui::Align::Stretch).Along(ui::Align::Start).Growing();
    view.itemsContainer = rows.GetObject();
    const Vec2 row{TouchBoardWidth - 2 * TouchPadding, TouchRowHeight};
    view.rankingItemsLeftContainer = kit::Grid(rows, row, 1, TouchRowGap).Named("Left").GetObject();
    view.rankingItemsRightContainer = kit::Grid(rows, row, 1, TouchRowGap).Named("Right").GetObject();

    view.errorMessage = AddErrorMessage(contents, false);
    view.playerRankingItemView = RankingRow(true, TouchRow, TouchRowHeight);
    view.otherPlayerRankingItemView = RankingRow(false, TouchRow, TouchRowHeight);
    return board.GetObject();
}

/// A headset board of one column, `x` metres right of the wall's middle, with the month's best at its top.
template <class View>
View& AddColumnBoard(Object& wall, std::string name, float x, ui::Layout*& contents, OfficerCard& best) {
    constexpr Vec2 Size{lounge::Leaderboard.size.x / 2 - 0.05f, lounge::Leaderboard.size.y};
    auto& board = kit::Board(wall, std::move(name), {x, 0, -0.01f}, Size, ColumnUnits);
    auto& view = board.GetObject().template Add<View>();
    // From the top, so that the two boards' cards stand level.
    contents =
        &kit::Column(board, kit::Gap).Across(ui::Align::Stretch).Along(ui::Align::Start).Growing().Named("Contents");
    best = AddOfficerOfTheMonth(*contents, view.guardOfTheMonthText,
                                std::is_base_of_v<multiplayer::ILobbyWithMultiplayerLeaderboardView, View>);
    return view;
}

/// Below the rest of a column board: its seven rows, and the message that none could be had.
void AddColumnRows(multiplayer::VRLobbyLeaderboardView& view, ui::Layout& contents) {
    view.rankingItemsContainer = kit::Grid(contents, RowSize, 1, 4).Named("Rows").GetObject();
    view.errorMessage = AddErrorMessage(contents, true);
    view.playerRankingItemView = RankingRow(true);
    view.otherPlayerRankingItemView = RankingRow(false);
}

/// The headset edition's two boards side by side: this month's single play, and one that switches to the matches.
Object& AddHeadsetBoards(Object& wall) {
    auto& boards = wall.AddChild("Headset boards");
    constexpr float Quarter = lounge::Leaderboard.size.x / 4;
    ui::Layout* contents = nullptr;
    OfficerCard best;

    auto& single =
        AddColumnBoard<multiplayer::VRLobbyLeaderboardView>(boards, "Single play board", -Quarter, contents, best);
    AddColumnRows(single, *contents);

    auto& switching = AddColumnBoard<multiplayer::LobbyWithMultiplayerLeaderboardView>(boards, "Switching board",
                                                                                       Quarter, contents, best);
    switching.singleplayerTexts = best.singleplayerCaption;
    switching.multiplayerTexts = best.multiplayerCaption;
    std::tie(switching.singleplayerToggle, switching.multiplayerToggle) =
        AddRankingSwitches(*contents, "Headset ", true);
    AddColumnRows(switching, *contents);
    return boards;
}

}  // namespace

void AddRankingBoard(Object& room) {
    auto& wall = AddAt(room, "Ranking board", lounge::Leaderboard.spot);
    auto& editions = wall.Add<mobile::ObjectSwitcherByPlatform>();
    editions.mobileObjects = {AddTouchBoard(wall)};
    editions.vrObjects = {AddHeadsetBoards(wall)};
}

}  // namespace velmora::scenes
