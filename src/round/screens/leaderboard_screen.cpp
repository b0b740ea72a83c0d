/*
 * Fills the board that closes a wave. Showing it only starts a request, and the board stays
 * inactive until the result arrives, is drawn and turns it on; then a new high score or rank is
 * stored. The subscription belongs to the showing, so hiding the board first drops the result.
 */
#include "round/screens/leaderboard_screen.h"

#include "engine/ui/text.h"
#include "round/scoring/ranking_item_view.h"

namespace velmora::round {

std::vector<commerce::LeaderboardScore> RankingRows(const commerce::LeaderboardScores& page) {
    constexpr int Rows = 7;
    const bool playerIsAtTheTop = page.playerScore.position <= Rows;
    const bool hasUpper = page.upperPlayerScore.HasUser();

    auto rows = page.scores;
    // An empty page gives an empty board, even when the page holds a score for the player.
    if (rows.empty()) return rows;
    // Further down, a row is kept for the player and one for each neighbour he may have.
    rows.resize(std::min<std::size_t>(rows.size(), playerIsAtTheTop ? Rows : Rows - (hasUpper ? 3 : 2)));
    if (playerIsAtTheTop) return rows;

    // At position 12 with both neighbours, 7 - 3 = 4 top rows stay and three follow, which makes
    // seven. Without an upper neighbour 5 stay and two follow. A missing lower neighbour leaves
    // the board one row short.
    if (hasUpper) rows.push_back(page.upperPlayerScore);
    rows.push_back(page.playerScore);
    if (page.lowerPlayerScore.HasUser()) rows.push_back(page.lowerPlayerScore);
    return rows;
}

void ScreenLeaderboard::OnShow() {
    GetWaveScoresAndLeaderboard().Subscribe(Showing(), [this](const WaveScoreAndLeaderboard& result) {
        ShowScores(result);
        const auto scoring = ScoringProvider::GetScoringService();
        if (result.isNewHighScore) scoring->UpdateHighScore(scoring->GetScore());
        if (result.isRankUp) scoring->UpdateRank(result.GetPlayerRank());
    });
}

void ScreenLeaderboard::ShowScores(const WaveScoreAndLeaderboard& result) {
    const auto show = [](ui::Text& text, int points) { text.SetText(fmt::format("+{}", points)); };
    show(*safePassengerPoints, result.passengersApprovedPoints);
    show(*criminalsRejectedPoints, result.criminalsRejectedPoints);
    show(*timeEfficiencyPoints, result.timePoints);
    show(*bonusPoints, result.bonusPoints);
    if (bombBonusPoints) show(*bombBonusPoints, result.bombBonusPoints);
    totalPoints->SetText(std::to_string(result.waveScore));
    newHighScoreIndicator->SetActive(result.isNewHighScore);

    for (const auto& row : rankingItemsContainer->Children()) row->SetActive(false).Destroy();
    for (const auto& entry : RankingRows(result.leaderboardScores)) {
        const auto& row = entry.isLocalPlayer ? playerRankingItemView : otherPlayerRankingItemView;
        row.Instantiate(rankingItemsContainer).Get<RankingItemView>()->Init(entry);
    }
    // Comes last, so the board appears with its new points and rows already in place.
    SetActive(true);
}

}  // namespace velmora::round
