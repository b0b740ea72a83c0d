#pragma once

#include "engine/scene/object.h"
#include "mobile/lobby/lobby_screens.h"
#include "round/scoring/ranking_item_view.h"

namespace velmora {

/// A ranking row's view with its three texts, on `item`: the body of the boards' row templates.
inline void AddRankingRow(Object& item) {
    auto& row = item.Add<round::RankingItemView>();
    row.rank = item.AddChild("Rank").Add<ui::Text>();
    row.playerName = item.AddChild("Name").Add<ui::Text>();
    row.points = item.AddChild("Points").Add<ui::Text>();
}

/// The lobby's ranking board with its rows, containers and texts, as the lobby builds it, on `object`.
inline mobile::MobileLobbyLeaderboardView& AddLobbyLeaderboard(Object& object) {
    auto& view = object.Add<mobile::MobileLobbyLeaderboardView>();
    view.otherPlayerRankingItemView = {"Row", AddRankingRow};
    view.playerRankingItemView = {"Own", AddRankingRow};
    view.guardOfTheMonthText = object.AddChild("Best").Add<ui::Text>();
    view.errorMessage = object.AddChild("Error").SetActive(false);
    view.popupContainer = object.AddChild("Popup");
    view.itemsContainer = view.popupContainer->AddChild("Items");
    view.officerOfTheMonthContainer = view.popupContainer->AddChild("Best of the month");
    view.rankingItemsLeftContainer = view.itemsContainer->AddChild("Left");
    view.rankingItemsRightContainer = view.itemsContainer->AddChild("Right");
    return view;
}

}  // namespace velmora
