/*
 * Links the score held in memory with the online leaderboards. At start-up the player's entry is
 * read, or made if absent, and the single-play one seeds the rank and high score in
 * ScoringService. Later waves are measured against these values: sending posts the gain and raises
 * the high score, and the results board combines the wave's points with a fresh page. The work is
 * built from deferred streams, so scopes, toggles and scores are read on subscription.
 */
#include "round/scoring/scoring_service.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/feature_toggles.h"
#include "foundation/locator/provider.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

using commerce::LeaderboardProvider;
using commerce::LeaderboardScore;
using commerce::LeaderboardScores;

void ReportTotalScore(int score) {
    app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty(app_services::UserProperties::CurrentScore,
                                                                            score);
}

Observable<LeaderboardScore> ReadOwnEntry(const std::string& scope) {
    return LeaderboardProvider::GetLeaderboardService()->GetScores(scope).Select(
        [](const LeaderboardScores& page) { return page.playerScore; });
}

// Enters the player with 0 points, then reads the entry back to learn its position. A failure in
// either step is caught here and yields the placeholder at position 1, so it does not reach the
// Catch in InitScoring.
Observable<LeaderboardScore> Register(const std::string& scope) {
    const LeaderboardScore fallback{.position = 1, .nickname = "nickname", .isLocalPlayer = true};
    return LeaderboardProvider::GetLeaderboardService()
        ->AddExpiringScoreWith(0, scope)
        .ContinueWith([scope] { return ReadOwnEntry(scope); })
        .Catch([fallback] { return rx::Return(fallback); });
}

/// The player's entry on this month's board, made if there is none. Completes without a value when that fails.
Observable<LeaderboardScore> InitScoring(std::shared_ptr<commerce::ILeaderboardScopesService> scopes) {
    const auto read = [scopes] {
        Log::Info("[ScoringRuntime] Initialize InitScoring");
        const auto scope = scopes->GetCurrentScope();
        return ReadOwnEntry(scope).SelectMany([scope](const LeaderboardScore& entry) {
            // Position 0 is taken to mean that the player is not on the board yet.
            return entry.position != 0 ? rx::Return(entry) : Register(scope);
        });
    };
    return rx::Defer(read).Do([](const LeaderboardScore& entry) { ReportTotalScore(entry.score); }).Catch([] {
        return rx::Empty<LeaderboardScore>();
    });
}

}  // namespace

Observable<WaveScoreAndLeaderboard> GetWaveScoresAndLeaderboard() {
    return LeaderboardProvider::GetScoresAction()->Execute().Select([](const LeaderboardScores& page) {
        const auto points = waves::WavesProvider::WaveScoreRepository()->GetWaveResult().GetPoints();
        const auto scoring = ScoringProvider::GetScoringService();
        return WaveScoreAndLeaderboard{
            .criminalsRejectedPoints = points.criminalsRejectedPoints,
            .passengersApprovedPoints = points.passengersApprovedPoints,
            .timePoints = points.timePoints,
            .bonusPoints = points.bonusPoints,
            .bombBonusPoints = points.bombsFoundPoints + points.bombsDefusedPoints,
            .waveScore = points.waveScore,
            .isNewHighScore = scoring->IsCurrentScoreNewHighScore(),
            .isRankUp = scoring->IsNewRank(page.playerScore.position),
            .leaderboardScores = page,
        };
    });
}

// With a high score of 300 and a run at 450, the gain posted is 150.
Observable<Unit> SendScoreToRanking() {
    return rx::Defer([] {
        const auto scoring = ScoringProvider::GetScoringService();
        const int score = scoring->GetScore();
        const int gain = score - scoring->GetHighScore();
        // Must come after the gain is computed, or the gain would be 0, and before the post, so
        // that a second send meanwhile counts only points added since. The new high score check
        // still holds afterwards, because equalling counts, so the results board can show it.
        scoring->UpdateHighScore(score);
        return LeaderboardProvider::AddSingleplayerExpiringScoresAction()->Execute(gain).Do(
            [score] { ReportTotalScore(score); });
    });
}

Observable<Unit> ScoringRuntimeBehaviour::Initialize() {
    const auto singlePlay = [] {
        // If the read fails, no entry arrives and both values keep their initial 0. Any positive
        // score then passes as a new high score, while no position passes as a new rank.
        return InitScoring(LeaderboardProvider::GetLeaderboardScopesService()).Do([](const LeaderboardScore& entry) {
            const auto scoring = ScoringProvider::GetScoringService();
            scoring->UpdateRank(entry.position);
            scoring->UpdateHighScore(entry.score);
        });
    };
    // The match board has its own scale: its entry must not replace what single play compares with.
    const auto matches = [] {
        if (!app_services::IsFeatureEnabled(app_services::FeatureTogglesIds::IsMultiplayerEnabled))
            return rx::Empty<LeaderboardScore>();
        return InitScoring(LeaderboardProvider::GetLeaderboardMultiplayerScopesService());
    };
    // Concat starts the match board only when single play has completed. The entries are dropped
    // and a single Unit follows, even if both reads came back empty.
    return rx::Defer(singlePlay).Concat(rx::Defer(matches)).IgnoreValues<Unit>().Concat(rx::Return());
}

std::shared_ptr<ScoringService> ScoringProvider::GetScoringService() {
    return Provider::Service<ScoringService>("ScoringProvider.IScoringService");
}

}  // namespace velmora::round
