#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "commerce/api/leaderboards.h"
#include "foundation/locator/provider.h"

namespace velmora::commerce {
namespace {

using namespace backend;

struct LeaderboardConstants {
    static constexpr auto UpdatePostResource = "/games/:gameId/users/:userId/global-ranking/updateScore";
    static constexpr auto AddPostResource = "/games/:gameId/users/:userId/global-ranking/addScore";
    static constexpr auto AddExpiringPostResource = "/games/:gameId/users/:userId/global-ranking/addExpiringScore";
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

/// The body of an answer, and whose request it was.
struct Answer {
    std::string body;
    std::string playerId;
};

Task<Answer> Exchange(HttpMethod method, std::string resource,
                      std::function<Observable<HttpWebResponse>(HttpWebRequest, UserCredential)> send) {
    const auto player = co_await UserLoginProvider::LoggedInUserService()->GetUserCredential();
    const auto request =
        PlatformServicesProvider::GetPlatformServices()->Request(method, resource, player.GetUserAppId());
    try {
        co_return {(co_await send(request, player).Retry(LeaderboardConstants::Attempts)).body, player.GetUserAppId()};
    } catch (const HttpWebResponseError& refusal) {
        if (refusal.response.statusCode >= 500) throw;
        throw Exception(refusal.response.body);
    }
}

Observable<Answer> Read(const char* resource, std::string scope, int amount) {
    const auto send = [=](HttpWebRequest request, UserCredential player) {
        if (std::string_view(resource).ends_with(":nickName")) request.ReplacePathParam("nickName", player.displayName);
        return request.ReplacePathParam("scope", scope)
            .ReplacePathParam("from", LeaderboardConstants::GetResourceFrom)
            .ReplacePathParam("amount", std::to_string(amount))
            .Send();
    };
    return rx::FromTask([=] { return Exchange(HttpMethod::Get, resource, send); });
}

Observable<Unit> PostScore(int score, const char* resource, std::string scope) {
    const auto send = [=](HttpWebRequest request, UserCredential player) {
        const Json body(Json::Object{{"score", std::to_string(score)},
                                     {"scope", scope},
                                     {"nickname", player.displayName},
                                     {"expirationDays", std::to_string(LeaderboardConstants::ExpirationDays)}});
        return request.PutHeaders("Content-Type", "application/json").Send(body.Dump());
    };
    return rx::FromTask([=] { return Exchange(HttpMethod::Post, resource, send); }).AsUnit();
}

template <class T>
Observable<T> Reported(const Observable<T>& operation, const char* method) {
    return operation.DoOnError([method](const Error& error) {
        app_services::TagEvent(app_services::EventCategories::Technical,
                               app_services::TechnicalEvents::LeaderboardError,
                               {{"error", error.Message()}, {"method", method}});
    });
}

LeaderboardScore ToScore(const Json* rank, bool isLocalPlayer) {
    if (!rank || rank->Is(Json::Kind::Null)) return {};
    const Json* nickname = rank->At("userData").Find("nickName");
    return {int(rank->At("position").AsInteger()),
            nickname && nickname->Is(Json::Kind::String) ? nickname->AsString() : "",
            int(rank->At("score").AsInteger()), isLocalPlayer};
}

std::vector<LeaderboardScore> ToScores(const Json& ranking, const std::string& playerId) {
    std::vector<LeaderboardScore> scores;
    for (const Json& rank : ranking.At("userRanking").AsArray())
        scores.push_back(ToScore(&rank, rank.At("userData").At("userId") == Json(playerId)));
    return scores;
}

LeaderboardScores ToPage(const Answer& answer) {
    if (answer.body.empty()) return {};
    const Json page = Json::Parse(answer.body);
    return {ToScores(page.At("userRanking"), answer.playerId), ToScore(page.Find("userRank"), true),
            ToScore(page.Find("higherUserRank"), false), ToScore(page.Find("lowerUserRank"), false)};
}

struct LeaderboardService final : ILeaderboardService {
    Observable<LeaderboardScores> GetScores(std::string scope) override {
        return Reported(Read(LeaderboardConstants::GetResource, scope, LeaderboardConstants::GetResourceAmount),
                        "GetScores")
            .Catch([] { return rx::Return(Answer()); })
            .Select(ToPage);
    }
    Observable<Unit> UpdateScoreWith(int score, std::string scope) override {
        return Reported(PostScore(score, LeaderboardConstants::UpdatePostResource, scope), "UpdateScoreWith");
    }
    Observable<Unit> AddScoreWith(int score, std::string scope) override {
        return Reported(PostScore(score, LeaderboardConstants::AddPostResource, scope), "AddScoreWith");
    }
    Observable<Unit> AddExpiringScoreWith(int score, std::string scope) override {
        return Reported(PostScore(score, LeaderboardConstants::AddExpiringPostResource, scope), "AddExpiringScoreWith")
            .Catch([] { return rx::Return(); });
    }
    Observable<LeaderboardTopScores> GetTop(int top, std::string scope) override {
        const auto toTop = [](const Answer& answer) {
            return LeaderboardTopScores{ToScores(Json::Parse(answer.body), answer.playerId)};
        };
        return Reported(Read(LeaderboardConstants::GetTopResource, scope, top).Select(toTop), "GetTopScores");
    }
};

}  // namespace

std::shared_ptr<ILeaderboardService> LeaderboardProvider::GetLeaderboardService() {
    return Provider::Service<ILeaderboardService, LeaderboardService>();
}

}  // namespace velmora::commerce
