#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/observable.h"

namespace velmora::commerce {

struct LeaderboardScore {
    int position = 0;  ///< 1 is the best; 0 is no entry.
    std::string nickname;
    int score = 0;
    bool isLocalPlayer = false;

    bool HasUser() const { return !nickname.empty(); }
    LeaderboardScore UpdateIndex(int newPosition) const {
        LeaderboardScore moved = *this;
        moved.position = newPosition;
        return moved;
    }
    bool operator==(const LeaderboardScore&) const = default;
};

/// The top of a board, with the player and the players just above and below.
struct LeaderboardScores {
    std::vector<LeaderboardScore> scores;
    LeaderboardScore playerScore;
    LeaderboardScore upperPlayerScore;
    LeaderboardScore lowerPlayerScore;

    /// Each part left out is kept.
    LeaderboardScores With(std::optional<std::vector<LeaderboardScore>> newScores,
                           std::optional<LeaderboardScore> newPlayerScore = {},
                           std::optional<LeaderboardScore> newUpperPlayerScore = {},
                           std::optional<LeaderboardScore> newLowerPlayerScore = {}) const {
        return {newScores ? std::move(*newScores) : scores, newPlayerScore.value_or(playerScore),
                newUpperPlayerScore.value_or(upperPlayerScore), newLowerPlayerScore.value_or(lowerPlayerScore)};
    }
    LeaderboardScores WithScores(std::vector<LeaderboardScore> newScores) const { return With(std::move(newScores)); }
    LeaderboardScores WithPlayerScore(LeaderboardScore newPlayerScore) const {
        return With({}, std::move(newPlayerScore));
    }
};

struct LeaderboardTopScores {
    std::vector<LeaderboardScore> scores;

    bool operator==(const LeaderboardTopScores&) const = default;
};

/// The back-end's rankings. Every stream delivers one value.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    /// A failed request gives an empty page.
    virtual Observable<LeaderboardScores> GetScores(std::string scope) = 0;
    virtual Observable<Unit> UpdateScoreWith(int score, std::string scope) = 0;
    virtual Observable<Unit> AddScoreWith(int score, std::string scope) = 0;
    /// Never fails: play goes on whether or not the score arrived.
    virtual Observable<Unit> AddExpiringScoreWith(int score, std::string scope) = 0;
    virtual Observable<LeaderboardTopScores> GetTop(int top, std::string scope) = 0;
};

/// Names the board of a calendar month.
class ILeaderboardScopesService {
public:
    virtual ~ILeaderboardScopesService() = default;

    virtual std::string GetCurrentScope() const = 0;
    virtual std::string GetLastScope() const = 0;
};

/// Reads this month's board.
class IGetScores {
public:
    virtual ~IGetScores() = default;

    virtual Observable<LeaderboardScores> Execute() = 0;
};

/// Adds to the player's score on this month's board.
class IAddExpiringScores {
public:
    virtual ~IAddExpiringScores() = default;

    virtual Observable<Unit> Execute(int score) = 0;
};

class ILeaderboardScoreDTOToDomain;
class ILeaderboardTopScoresDTOToDomain;

struct LeaderboardProvider {
    static std::shared_ptr<ILeaderboardService> GetLeaderboardService();
    static std::shared_ptr<ILeaderboardScoreDTOToDomain> LeaderboardScoreDTOToDomain();
    static std::shared_ptr<ILeaderboardTopScoresDTOToDomain> LeaderboardTopScoresDTOToDomain();
    static std::shared_ptr<ILeaderboardScopesService> GetLeaderboardScopesService();
    static std::shared_ptr<ILeaderboardScopesService> GetLeaderboardMultiplayerScopesService();
    static std::shared_ptr<IGetScores> GetScoresAction();
    static std::shared_ptr<IGetScores> GetMultiplayerScoresAction();
    static std::shared_ptr<IAddExpiringScores> AddSingleplayerExpiringScoresAction();
    static std::shared_ptr<IAddExpiringScores> AddMultiplayerExpiringScoresAction();
};

}  // namespace velmora::commerce
