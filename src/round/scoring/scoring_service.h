#pragma once

#include <memory>

#include "commerce/api/leaderboards.h"
#include "foundation/runtime/runtime.h"

namespace velmora::round {

/// The score of the run, and the best score and rank that the player holds on this month's board. All in memory.
class ScoringService {
public:
    void Reset() { score_ = 0; }
    void AddScore(int value) { score_ += value; }
    int GetScore() const { return score_; }

    /// Equalling the high score counts.
    bool IsCurrentScoreNewHighScore() const { return score_ != 0 && score_ >= highScore_; }
    int GetHighScore() const { return highScore_; }
    void UpdateHighScore(int highScore) { highScore_ = highScore; }

    /// Position 0 is what a failed read gives, and is no rank at all.
    bool IsNewRank(int rank) const { return score_ != 0 && rank > 0 && rank < rank_; }
    int GetCurrentRank() const { return rank_; }
    void UpdateRank(int newRank) { rank_ = newRank; }

private:
    int score_ = 0;
    int highScore_ = 0;
    int rank_ = 0;
};

/// What the leaderboard board shows after a wave.
struct WaveScoreAndLeaderboard {
    int criminalsRejectedPoints = 0;
    int passengersApprovedPoints = 0;
    int timePoints = 0;
    int bonusPoints = 0;
    int bombBonusPoints = 0;
    int waveScore = 0;
    bool isNewHighScore = false;
    bool isRankUp = false;
    commerce::LeaderboardScores leaderboardScores;

    int GetPlayerTotalPoints() const { return leaderboardScores.playerScore.score; }
    int GetPlayerRank() const { return leaderboardScores.playerScore.position; }
    bool ExistUpperPlayer() const { return leaderboardScores.upperPlayerScore.HasUser(); }
    bool ExistLowerPlayer() const { return leaderboardScores.lowerPlayerScore.HasUser(); }
};

/// The finished wave's points with a fresh page of this month's board.
Observable<WaveScoreAndLeaderboard> GetWaveScoresAndLeaderboard();

/// Posts what the run has gained over the high score, which the run's score then replaces, so no gain is posted twice.
Observable<Unit> SendScoreToRanking();

/// Reads the player's high score and rank at start-up, and enters a newcomer on this month's boards. Never fails.
class ScoringRuntimeBehaviour final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

class PersistedHighScoreRepository;

struct ScoringProvider {
    static std::shared_ptr<ScoringService> GetScoringService();
    static std::shared_ptr<PersistedHighScoreRepository> GetPersistedHighScoreRepository();
};

}  // namespace velmora::round
