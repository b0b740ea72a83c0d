#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commerce/api/leaderboards.h"
#include "engine/core/json.h"

namespace velmora::commerce {

// The ranking's answers and requests as the back-end writes them.

struct UserData {
    std::string nickName;
    std::string userId;
};

struct UserRank {
    std::int64_t position = 0;
    UserData userData;
    std::int64_t score = 0;
};

struct Ranking {
    std::vector<UserRank> usersRanking;
};

/// The page of the player's neighbourhood. Its list is nested twice: {"userRanking": {"userRanking": [...]}}.
struct LeaderboardScoreDTO {
    Ranking usersRanking;
    std::optional<UserRank> userRank;
    std::optional<UserRank> higherUserRank;
    std::optional<UserRank> lowerUserRank;

    /// No record for an empty text. Throws for a body that is no such page.
    static std::optional<LeaderboardScoreDTO> Read(std::string_view body);
};

struct LeaderboardTopScoresDTO {
    std::vector<UserRank> userRanking;

    /// Its key is matched whatever its case.
    static LeaderboardTopScoresDTO Read(std::string_view body);
};

/// The body of every score post. Each value is a JSON string.
struct UpdateExpiringScoreData {
    std::string score;
    std::string scope;
    std::string nickname;
    std::string expirationDays;

    Json ToJson() const;
};

/// Turns a page into the values that boards show, marking the player's own entries.
class ILeaderboardScoreDTOToDomain {
public:
    virtual ~ILeaderboardScoreDTOToDomain() = default;

    /// No record gives the empty page at once.
    virtual Observable<LeaderboardScores> Execute(std::optional<LeaderboardScoreDTO> record) = 0;
};

class ILeaderboardTopScoresDTOToDomain {
public:
    virtual ~ILeaderboardTopScoresDTOToDomain() = default;

    virtual Observable<LeaderboardTopScores> Execute(LeaderboardTopScoresDTO record) = 0;
};

}  // namespace velmora::commerce
