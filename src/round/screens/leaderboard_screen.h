#pragma once

#include "engine/assets/assets.h"
#include "round/scoring/scoring_service.h"
#include "round/screens/screen_names.h"
#include "round/screens/screen_view.h"

namespace velmora::ui {
class Text;
}

namespace velmora::round {

/// The wave's points beside this month's ranking. It appears once the ranking has arrived, and then keeps the
/// player's new high score and rank.
class ScreenLeaderboard final : public ScreenBase {
public:
    ScreenLeaderboard() : ScreenBase(ScreenNames::Leaderboard) {}

    Ref<ui::Text> safePassengerPoints;
    Ref<ui::Text> criminalsRejectedPoints;
    Ref<ui::Text> timeEfficiencyPoints;
    Ref<ui::Text> bonusPoints;
    /// Only where there are bombs.
    Ref<ui::Text> bombBonusPoints;
    Ref<ui::Text> totalPoints;
    Ref<Object> newHighScoreIndicator;

    /// Each makes an object with a RankingItemView.
    ObjectTemplate otherPlayerRankingItemView;
    ObjectTemplate playerRankingItemView;
    Ref<Object> rankingItemsContainer;

    void ShowScores(const WaveScoreAndLeaderboard& result);

private:
    void OnShow() override;
};

/// The entries that fit a board of seven rows: the top, or else fewer of the top and then the player's neighbourhood.
std::vector<commerce::LeaderboardScore> RankingRows(const commerce::LeaderboardScores& page);

}  // namespace velmora::round
