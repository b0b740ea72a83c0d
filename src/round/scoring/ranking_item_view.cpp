/*
 * Fills leaderboard rows with rank, name and points, and animates the player's own row after a
 * rank-up.
 */
#include "round/scoring/ranking_item_view.h"

#include "engine/ui/text.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::round {
namespace {

constexpr auto RankUpTime = 600ms;
constexpr float RankUpScale = 1.2f;

}  // namespace

void RankingItemView::Init(const commerce::LeaderboardScore& score) {
    rank->SetText(std::to_string(score.position));
    playerName->SetText(score.nickname);
    points->SetText(std::to_string(score.score));
}

void LocalPlayerRankingItemView::Init(const commerce::LeaderboardScore& score, bool isRankUp) {
    Init(score);
    if (!isRankUp) return;
    // The row may be filled while still hidden, so the tween is made only once it is active;
    // otherwise it could run out unseen. The scale starts at 1.2 and, as OutBack overshoots, dips
    // a little below 1 before it settles there.
    rx::WaitUntil([this] {
        return GetObject().IsActive();
    }).ContinueWith([] {
          return foundation::RxTween::Make(RankUpScale, 1.f, RankUpTime, foundation::easing::OutBack);
      }).Subscribe(*this, [this](float scale) { GetObject().SetLocalScale(scale); });
}

}  // namespace velmora::round
