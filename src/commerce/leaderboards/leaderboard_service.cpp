/*
 * Reads rankings from the back-end and posts scores to it, turning JSON into records and records
 * into the values that boards show. Requests go through Exchange, which waits for the player's
 * credential, builds the request and retries it, while Read and PostScore supply the parameters or
 * the body. Reported adds an analytics event when an operation fails. Answers are then parsed by
 * the records' static functions, and two mappers mark the player's own entries. GetScores and
 * AddExpiringScoreWith swallow failed requests; the other operations pass them on.
 */
#include <algorithm>
#include <cctype>

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "commerce/api/leaderboards.h"
#include "commerce/leaderboards/leaderboard_records.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using namespace backend;

struct LeaderboardConstants {
    static constexpr auto UpdatePostResource = "/games/:gameId/users/:userId/global-ranking/updateScore";
    static constexpr auto AddPostResource = "/games/:gameId/users/:userId/global-ranking/addScore";
    static constexpr auto AddExpiringPostResource = "/games/:gameId/users/:userId/global-ranking/addExpiringScore";
    // The nickname must stay the last parameter, because Read recognises this resource by its
    // ending.
    static constexpr auto GetResource =
        "/games/:gameId/users/:userId/"
        "global-ranking-adjacent-users?scope=:scope&from=:from&amount=:amount&nickName=:nickName";
    static constexpr auto GetTopResource =
        "/games/:gameId/users/:userId/global-ranking?scope=:scope&from=:from&amount=:amount";
    static constexpr auto GetResourceFrom = "1";
    static constexpr int GetResourceAmount = 10;
    static constexpr int ExpirationDays = 62;
    static constexpr int Attempts = 3;
};

// The parameters are taken by value because they must live in the coroutine across its waits, when
// the caller may long have returned. The credential comes first: the request needs the player's
// id, and the callback needs his display name.
Task<std::string> Exchange(HttpMethod method, std::string resource,
                           std::function<Observable<HttpWebResponse>(HttpWebRequest, UserCredential)> send) {
    const auto player = co_await UserLoginProvider::LoggedInUserService()->GetUserCredential();
    const auto request =
        PlatformServicesProvider::GetPlatformServices()->Request(method, resource, player.GetUserAppId());
    try {
        // Only the sending is retried; the credential and the request are not made again. The
        // handler below therefore sees a failure only when the retries are used up.
        co_return (co_await send(request, player).Retry(LeaderboardConstants::Attempts)).body;
    } catch (const HttpWebResponseError& refusal) {
        // Only a refusal of the request itself carries a message meant for the caller.
        if (!refusal.StatusCodeIs(HttpStatusCode::Any400)) throw;
        // An error made from the response body takes the place of the HTTP error. Other statuses
        // and other exceptions leave unchanged.
        throw PlainHttpError(refusal.response.body);
    }
}

// Gives the response's raw text, leaving the parsing to the caller. The resource is kept as a bare
// pointer until the request is made, so it must be a constant that lives as long as the program.
Observable<std::string> Read(const char* resource, std::string scope, int amount) {
    const auto send = [=](HttpWebRequest request, UserCredential player) {
        // The resource for the top ends in ":amount", so it skips this step.
        if (std::string_view(resource).ends_with(":nickName")) request.ReplacePathParam("nickName", player.displayName);
        return request.ReplacePathParam("scope", scope)
            .ReplacePathParam("from", LeaderboardConstants::GetResourceFrom)
            .ReplacePathParam("amount", std::to_string(amount))
            .Send();
    };
    return rx::FromTask([=] { return Exchange(HttpMethod::Get, resource, send); });
}

// Serves the three post resources alike, so the expiration goes along even where the resource's
// name does not speak of it. The resource must be a lasting constant here too.
Observable<Unit> PostScore(int score, const char* resource, std::string scope) {
    const auto send = [=](HttpWebRequest request, UserCredential player) {
        // Numbers become text here: a score of 250 is sent as "250" and the expiration as "62".
        const UpdateExpiringScoreData body{std::to_string(score), scope, player.displayName,
                                           std::to_string(LeaderboardConstants::ExpirationDays)};
        return request.PutHeaders("Content-Type", "application/json").Send(body.ToJson().Dump());
    };
    // The response's text is dropped; callers learn only whether the post succeeded.
    return rx::FromTask([=] { return Exchange(HttpMethod::Post, resource, send); }).AsUnit();
}

/// What a failure's report carries: its message, or its trace for the operations that swallow the failure, which
/// nobody else gets to see. An exception of ours keeps no call stack, so its trace is its full type and message.
enum class Carrying { Message, Trace };

// Only looks on: the error still reaches the subscriber after the event is tagged. A Catch must
// therefore follow this call, since one placed before it would hide the failure from the report.
template <class T>
Observable<T> Reported(const Observable<T>& operation, const char* method, Carrying carrying = Carrying::Message) {
    return operation.DoOnError([method, carrying](const Error& error) {
        app_services::TagEvent(
            app_services::EventCategories::Technical, app_services::TechnicalEvents::LeaderboardError,
            {{"error", carrying == Carrying::Trace ? error.ToString() : error.Message()}, {"method", method}});
    });
}

/// A member by its key, or by its key in any case.
const Json* Member(const Json& object, std::string_view key, bool anyCase = false) {
    if (!anyCase) return object.Find(key);
    // The search below walks the members itself, so it must first make sure that there are members
    // to walk.
    if (!object.Is(Json::Kind::Object)) throw FormatException(fmt::format("\"{}\" is not in an object", key));
    for (const auto& [name, value] : object.AsObject()) {
        // Lengths must agree as well: "UserRanking" matches "userRanking", but "userRankings" does
        // not. If several keys differ only in case, the first one met wins.
        if (std::ranges::equal(name, key, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return &value;
    }
    return nullptr;
}

/// Absent and null read as empty; a number reads as its digits.
std::string Text(const Json* value) {
    if (!value || value->Is(Json::Kind::Null)) return "";
    // A user id sent as the number 42 becomes "42" and can be compared with the player's id, which
    // is text.
    return value->Is(Json::Kind::Integer) ? std::to_string(value->AsInteger()) : value->AsString();
}

// Absent and null read as 0, the same value that a fresh record holds.
std::int64_t Integer(const Json* value) { return value && !value->Is(Json::Kind::Null) ? value->AsInteger() : 0; }

/// Its "userData" must be there.
UserRank ReadRank(const Json& rank, bool anyCase = false) {
    const Json* data = Member(rank, "userData", anyCase);
    if (!data) throw FormatException("A ranking entry has no \"userData\"");
    // A missing name or id gives an empty text, and a missing position or score gives 0, so such
    // an entry still appears in the list.
    return {Integer(Member(rank, "position", anyCase)),
            {Text(Member(*data, "nickName", anyCase)), Text(Member(*data, "userId", anyCase))},
            Integer(Member(rank, "score", anyCase))};
}

// Absent and null both mean that there is no such rank. One that is present must still have its
// "userData", or ReadRank throws.
std::optional<UserRank> ReadOptionalRank(const Json& page, std::string_view key) {
    const Json* rank = page.Find(key);
    if (!rank || rank->Is(Json::Kind::Null)) return std::nullopt;
    return ReadRank(*rank);
}

// Keeps the order of the answer. One entry that cannot be read fails the whole list.
std::vector<UserRank> ReadRanks(const Json& list, bool anyCase = false) {
    std::vector<UserRank> ranks;
    for (const Json& rank : list.AsArray()) ranks.push_back(ReadRank(rank, anyCase));
    return ranks;
}

/// Positions and scores keep their low 32 bits.
LeaderboardScore ToScore(const UserRank& rank, bool isLocalPlayer) {
    return {int(rank.position), rank.userData.nickName, int(rank.score), isLocalPlayer};
}

// An entry is the player's own when the ids agree. Names play no part, so another player with the
// same nickname is not marked.
std::vector<LeaderboardScore> ToScores(const std::vector<UserRank>& ranks, const std::string& playerId) {
    std::vector<LeaderboardScore> scores;
    for (const UserRank& rank : ranks) scores.push_back(ToScore(rank, rank.userData.userId == playerId));
    return scores;
}

// Without a rank the result is a default score, and the flag is ignored.
LeaderboardScore ToScore(const std::optional<UserRank>& rank, bool isLocalPlayer) {
    return rank ? ToScore(*rank, isLocalPlayer) : LeaderboardScore();
}

// This is the same id that Exchange gives to its requests.
Observable<std::string> PlayerId() {
    return UserLoginProvider::LoggedInUserService()->GetUserCredential().Select(
        [](const UserCredential& player) { return player.GetUserAppId(); });
}

struct PageToDomain final : ILeaderboardScoreDTOToDomain {
    Observable<LeaderboardScores> Execute(std::optional<LeaderboardScoreDTO> record) override {
        if (!record) return rx::Return(LeaderboardScores());
        // The record moves into the callback because the id may arrive after Execute has returned.
        return PlayerId().Select([page = std::move(*record)](const std::string& playerId) {
            // Only the list needs the comparison of ids. The player's own rank is marked outright,
            // and the ranks above and below him are not.
            return LeaderboardScores{ToScores(page.usersRanking.usersRanking, playerId), ToScore(page.userRank, true),
                                     ToScore(page.higherUserRank, false), ToScore(page.lowerUserRank, false)};
        });
    }
};

struct TopToDomain final : ILeaderboardTopScoresDTOToDomain {
    Observable<LeaderboardTopScores> Execute(LeaderboardTopScoresDTO record) override {
        return PlayerId().Select([top = std::move(record)](const std::string& playerId) {
            return LeaderboardTopScores{ToScores(top.userRanking, playerId)};
        });
    }
};

struct LeaderboardService final : ILeaderboardService {
    Observable<LeaderboardScores> GetScores(std::string scope) override {
        // A failed request becomes an empty text, which is read as no record and mapped to the
        // empty page. The Catch stands before the parsing, so a body that cannot be read still
        // gives the subscriber an error.
        return Reported(Read(LeaderboardConstants::GetResource, scope, LeaderboardConstants::GetResourceAmount),
                        "GetScores", Carrying::Trace)
            .Catch([] { return rx::Return(std::string()); })
            .SelectMany([mapper = pageMapper](const std::string& body) {
                return mapper->Execute(LeaderboardScoreDTO::Read(body));
            });
    }
    Observable<Unit> UpdateScoreWith(int score, std::string scope) override {
        return Reported(PostScore(score, LeaderboardConstants::UpdatePostResource, scope), "UpdateScoreWith");
    }
    Observable<Unit> AddScoreWith(int score, std::string scope) override {
        return Reported(PostScore(score, LeaderboardConstants::AddPostResource, scope), "AddScoreWith");
    }
    Observable<Unit> AddExpiringScoreWith(int score, std::string scope) override {
        // A failed post is reported and then answered like a successful one, so the caller cannot
        // tell them apart.
        return Reported(PostScore(score, LeaderboardConstants::AddExpiringPostResource, scope), "AddExpiringScoreWith",
                        Carrying::Trace)
            .Catch([] { return rx::Return(); });
    }
    Observable<LeaderboardTopScores> GetTop(int top, std::string scope) override {
        // The callback holds the mapper itself and not the service, so it does not depend on the
        // service staying alive.
        const auto toTop = [mapper = topMapper](const std::string& body) {
            return mapper->Execute(LeaderboardTopScoresDTO::Read(body));
        };
        // Parsing and mapping lie inside the report here, unlike in GetScores, so an unreadable
        // body is reported as well. No Catch follows, and the caller gets the error.
        return Reported(Read(LeaderboardConstants::GetTopResource, scope, top).SelectMany(toTop), "GetTopScores");
    }

    std::shared_ptr<ILeaderboardScoreDTOToDomain> pageMapper = LeaderboardProvider::LeaderboardScoreDTOToDomain();
    std::shared_ptr<ILeaderboardTopScoresDTOToDomain> topMapper =
        LeaderboardProvider::LeaderboardTopScoresDTOToDomain();
};

}  // namespace

std::optional<LeaderboardScoreDTO> LeaderboardScoreDTO::Read(std::string_view body) {
    // GetScores puts an empty text in place of a failed request, so this case must be settled
    // before the parser sees it.
    if (body.empty()) return std::nullopt;
    const Json page = Json::Parse(body);
    // The list is required, while each of the three single ranks may be missing.
    return LeaderboardScoreDTO{{ReadRanks(page.At("userRanking").At("userRanking"))},
                               ReadOptionalRank(page, "userRank"),
                               ReadOptionalRank(page, "higherUserRank"),
                               ReadOptionalRank(page, "lowerUserRank")};
}

LeaderboardTopScoresDTO LeaderboardTopScoresDTO::Read(std::string_view body) {
    const Json top = Json::Parse(body);
    const Json* list = Member(top, "userRanking", true);
    if (!list) throw FormatException("The top of the ranking has no \"userRanking\"");
    // Case is ignored in the entries' own keys too, not just in the outer one.
    return {ReadRanks(*list, true)};
}

Json UpdateExpiringScoreData::ToJson() const {
    return Json::Object{{"score", score}, {"scope", scope}, {"nickname", nickname}, {"expirationDays", expirationDays}};
}

std::shared_ptr<ILeaderboardService> LeaderboardProvider::GetLeaderboardService() {
    return Provider::Service<ILeaderboardService, LeaderboardService>();
}

std::shared_ptr<ILeaderboardScoreDTOToDomain> LeaderboardProvider::LeaderboardScoreDTOToDomain() {
    return Provider::Service<ILeaderboardScoreDTOToDomain, PageToDomain>();
}

std::shared_ptr<ILeaderboardTopScoresDTOToDomain> LeaderboardProvider::LeaderboardTopScoresDTOToDomain() {
    return Provider::Service<ILeaderboardTopScoresDTOToDomain, TopToDomain>(
        "LeaderboardProvider.LeaderboardTopScoresDTOToDomain");
}

}  // namespace velmora::commerce
