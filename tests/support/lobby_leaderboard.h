#pragma once

#include "engine/scene/object.h"
#include "mobile/lobby/lobby_screens.h"
#include "round/scoring/ranking_item_view.h"

namespace velmora {

/// The lobby's ranking board with its rows, containers and texts, as the lobby builds it, on `object`.
inline mobile::MobileLobbyLeaderboardView& AddLobbyLeaderboard(Object& object) {
    auto& view = object.Add<mobile::MobileLobbyLeaderboardView>();
    const auto row = [](Object& item) {
        auto& row = item.Add<round::RankingItemView>();
        row.rank = item.AddChild("Rank").Add<ui::Text>();
        row.playerName = item.AddChild("Name").Add<ui::Text>();
        row.points = item.AddChild("Points").Add<ui::Text>();
    };
    view.otherPlayerRankingItemView = {"Row", row};
    view.playerRankingItemView = {"Own", row};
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
