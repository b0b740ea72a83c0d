/*
 * Keeps a leaderboard for each scope: POST routes enter a score and GET routes read ranks.
 * PostScore and ReadBoard each open a Board, which holds one transaction for its whole life, so
 * its purge, reads and writes belong together. The Board must be committed at the end; when a
 * Refusal is thrown before that, the transaction rolls back. The caller's account is filled in by
 * the Router, because the routes are added with Access::Player.
 */
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/storage/database.h"

namespace velmora::server {
namespace {

constexpr Range ScopeLength{1, 64};
constexpr Range NicknameLength{0, 64};
constexpr Range PageSize{0, 100};
constexpr Range ExpirationDays{1, 3660};

enum class Posting { Replace, Add, AddExpiring };

/// One scope's entries that have not expired, best first. Of two equal scores the earlier one leads.
class Board {
public:
    Board(Database& database, std::string scope) : transaction_(database), scope_(std::move(scope)) {
        // The purge comes first in the same transaction, so the queries below need no test for
        // expiry. A permanent entry has NULL here, which the comparison does not match.
        transaction_.Execute("DELETE FROM scores WHERE expires_at <= ?", {UnixSeconds()});
    }

    /// Positions count from 1.
    Json::Array Page(std::int64_t from, std::int64_t amount) {
        Json::Array page;
        auto rows = transaction_.Query(
            "SELECT account, nickname, score FROM scores WHERE scope = ? ORDER BY score DESC, arrival LIMIT ? OFFSET ?",
            {scope_, amount, from - 1});
        // The query's order is the ranking, so positions are just counted along: a page from 3
        // skips two rows and numbers the next ones 3, 4 and so on.
        for (auto position = from; rows.Next(); ++position) {
            page.push_back(Json::Object{
                {"position", position},
                {"userData", Json::Object{{"nickName", rows.Text(1)}, {"userId", rows.Text(0)}}},
                {"score", rows.Integer(2)},
            });
        }
        return page;
    }

    // Counts the entries ahead in the same order as Page and adds one: among 50, 50 and 40 the
    // later 50 is at 2 and the 40 at 3. Empty when the account has no entry.
    std::optional<std::int64_t> PositionOf(const std::string& account) {
        auto row = transaction_.Query(R"sql(
            SELECT (SELECT count(*) + 1 FROM scores other WHERE other.scope = own.scope
                    AND (other.score > own.score OR other.score = own.score AND other.arrival < own.arrival))
            FROM scores own WHERE scope = ? AND account = ?)sql",
                                      {scope_, account});
        return row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
    }

    // An account without an entry counts as 0, so its first add starts from there.
    std::int64_t ScoreOf(const std::string& account) {
        auto row = transaction_.Query("SELECT score FROM scores WHERE scope = ? AND account = ?", {scope_, account});
        return row.Next() ? row.Integer(0) : 0;
    }

    /// A lifetime of zero is for good.
    void Enter(const std::string& account, const std::string& nickname, std::int64_t score,
               std::chrono::seconds lifetime) {
        // An unchanged score keeps its place among its equals; any other arrives anew.
        transaction_.Execute(R"sql(
            REPLACE INTO scores
            VALUES ((SELECT arrival FROM scores WHERE scope = ?1 AND account = ?2 AND score = ?4),
                    ?1, ?2, ?3, ?4, ?5 + nullif(?6, 0)))sql",
                             {scope_, account, nickname, score, UnixSeconds(), lifetime.count()});
    }

    void Commit() { transaction_.Commit(); }

private:
    Transaction transaction_;
    std::string scope_;
};

Response PostScore(Database& database, Posting posting, const Request& request) {
    const auto body = request.Body();
    const auto nickname = body.Text("nickname", NicknameLength);
    // Enter writes the whole row anew, so a plain posting after an expiring one makes the entry
    // permanent.
    const std::chrono::days lifetime(posting == Posting::AddExpiring ? body.Integer("expirationDays", ExpirationDays)
                                                                     : 0);

    Board board(database, body.Text("scope", ScopeLength));
    const auto score = body.Integer("score") + (posting == Posting::Replace ? 0 : board.ScoreOf(request.account));
    // The stored total must fit 32 bits: 2147483647 and 1 more is refused, and the old entry stays
    // as it was.
    if (!std::in_range<std::int32_t>(score)) throw Refusal(Status::BadRequest, "The total score is out of range");
    board.Enter(request.account, nickname, score, lifetime);
    board.Commit();
    return {};
}

Response ReadBoard(Database& database, bool withNeighbours, const Request& request) {
    const Fields query(request.query);
    Board board(database, query.Text("scope", ScopeLength));
    Json answer =
        Json::Object{{"userRanking", board.Page(query.Integer("from", {.min = 1}), query.Integer("amount", PageSize))}};
    if (withNeighbours) {
        answer = Json::Object{{"userRanking", answer}};
        if (const auto own = board.PositionOf(request.account)) {
            for (const auto& [key, position] :
                 {std::pair{"userRank", *own}, {"higherUserRank", *own - 1}, {"lowerUserRank", *own + 1}}) {
                // Above the leader the position is 0. The amount of 0 then gives no row, where
                // SQLite would take the offset of -1 as 0 and return the leader. Below the last
                // entry the page is empty too, and the key is left out.
                const auto entry = board.Page(position, position > 0 ? 1 : 0);
                if (!entry.empty()) answer.Set(key, entry[0]);
            }
        }
    }
    board.Commit();
    return Response::Of(answer);
}

}  // namespace

void AddRankingRoutes(Router& router, Database& database) {
    // Binding the database and the variant leaves a function of the request alone, which is what
    // the Router stores.
    const auto add = [&](const char* method, const std::string& ending, auto handler, auto variant) {
        router.Add(method, "/games/:gameId/users/:userId/global-ranking" + ending, Access::Player,
                   std::bind_front(handler, std::ref(database), variant));
    };
    add("GET", "", ReadBoard, false);
    add("GET", "-adjacent-users", ReadBoard, true);
    add("POST", "/updateScore", PostScore, Posting::Replace);
    add("POST", "/addScore", PostScore, Posting::Add);
    add("POST", "/addExpiringScore", PostScore, Posting::AddExpiring);
}

}  // namespace velmora::server
