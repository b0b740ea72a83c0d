#pragma once

#include "commerce/api/leaderboards.h"
#include "engine/scene/component.h"

namespace velmora::ui {
class Text;
}

namespace velmora::round {

/// One row of a leaderboard.
class RankingItemView : public Component {
public:
    Ref<ui::Text> rank;
    Ref<ui::Text> playerName;
    Ref<ui::Text> points;

    void Init(const commerce::LeaderboardScore& score);
};

/// The player's own row, which can jump for joy.
class LocalPlayerRankingItemView final : public RankingItemView {
public:
    using RankingItemView::Init;
    /// A rank-up is celebrated as soon as the row can be seen.
    void Init(const commerce::LeaderboardScore& score, bool isRankUp);
};

}  // namespace velmora::round
