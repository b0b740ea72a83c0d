#pragma once

#include "engine/assets/assets.h"
#include "scenes/kit/kit.h"

namespace velmora::round {
class DudivizaBreachView;
class ProgressionBoard;
class ScreenLeaderboard;
class ScreenView;
}  // namespace velmora::round

namespace velmora::scenes {

enum class Bombs { Without, With };

/// The flight board over the belt, with every page that it shows during a wave.
void AddFlightBoard(Object& booth, round::ScreenView& screens);
/// The board by the window, with every page that it shows between two flights.
void AddResultBoard(Object& booth, round::ScreenView& screens, Bombs bombs);
/// A match gate's two boards, each showing the page of the match's phase.
void AddGateBoards(Object& booth, int gate);

// Pages that other places show too. Each is drawn for a canvas of ResultBoardUnits.

constexpr Vec2 ResultBoardUnits{600, 400};

round::ScreenLeaderboard& AddLeaderboardPage(kit::Parent canvas, Bombs bombs);
round::DudivizaBreachView& AddBreachPage(kit::Parent canvas);
/// A passenger's photo over the three ways he could have been caught: the wand, the suitcase and the face. It carries
/// a CharacterResultView, and starts hidden.
ObjectTemplate CharacterResultCard();
round::ProgressionBoard& AddProgressionPages(kit::Parent canvas);
/// A row for a column of a leaderboard. It carries a RankingItemView. Its name takes whatever the rank and the points
/// leave of the row's width.
ObjectTemplate RankingRow(bool isLocalPlayer);
ObjectTemplate RankingRow(bool isLocalPlayer, kit::TextStyle style, float height);

}  // namespace velmora::scenes
