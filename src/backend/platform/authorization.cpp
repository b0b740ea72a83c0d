#include "backend/platform/authorization.h"

#include "backend/web/request_log.h"

namespace velmora::backend {
namespace {

bool EndsWithAny(const IHttpWebRequest& request, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return request.GetRawUrl().ends_with(ending); });
}

/// A time-out, a server in trouble or one that asks for patience says nothing about the account.
bool IsRefusal(const Error& error) {
    constexpr auto TooManyRequests = HttpStatusCode(429);
    const auto* answer = error.As<HttpWebResponseError>();
    return answer && answer->StatusCodeIs(HttpStatusCode::Any400) &&
           !answer->StatusCodeIs(HttpStatusCode::RequestTimeout) && !answer->StatusCodeIs(TooManyRequests);
}

/// Whether the request names an account that the session no longer holds, one that was given up while it was away.
bool IsForAnotherUser(const IHttpWebRequest& request, const SessionManager& session) {
    const auto& named = request.GetPathParams();
    const auto user = std::ranges::find(named, "userId", &std::pair<std::string, std::string>::first);
    return user != named.end() && user->second != session.UserId();
}

}  // namespace

bool RequestAuthorizationProxy::IsWhiteList(const IHttpWebRequest& request) {
    return ResponseAuthorizationProxy::IsWhiteList(request) ||
           EndsWithAny(request, {"/check/:versionNumber", "/accounts/:userId"});
}

// A request made for an account that the session has since given up keeps the token it was first sent with, if any:
// another account's token opens nothing there.
Observable<Unit> RequestAuthorizationProxy::Proxy(const IHttpWebRequest& request) {
    if (!IsWhiteList(request) && session_->HasUser() && !IsForAnotherUser(request, *session_)) {
        request.AddBearerAuthentication(session_->AccessToken());
    }
    return rx::Return();
}

// A login carries the session's token, which is how a guest shows that the account he gives an identity is his; and
// a token that has expired meanwhile is refreshed like any other.
bool ResponseAuthorizationProxy::IsWhiteList(const IHttpWebRequest& request) {
    return EndsWithAny(request, {"/:userId/tokens", "/accounts"});
}

Observable<HttpWebResponse> ResponseAuthorizationProxy::Proxy(const IHttpWebRequest& request,
                                                              HttpWebResponse response) {
    const std::shared_ptr users(users_);
    if (IsWhiteList(request) || !response.StatusCodeIs(HttpStatusCode::Unauthorized) || !users->Session().HasUser()) {
        return rx::Return(response);
    }
    // Sent again, it would go out with another player's token.
    if (IsForAnotherUser(request, users->Session())) return rx::Return(response);
    return users->RefreshUserAccessToken()
        .Retry(MaxRetry)
        .DoOnError([users, userId = users->Session().UserId()](const Error& error) {
            if (IsRefusal(error)) users->GiveUpUser(userId);
        })
        .ContinueWith([resend = request.Resend()] { return resend; });
}

std::shared_ptr<ReactiveWebClient> ScriptableUserCredentials::WebClient() const {
    return ReactiveWebClientBuilder::New()
        .WithLogger(std::make_shared<EditorWebClientLogger>(isDebug))
        .AddRequestProxy(std::make_shared<TokenProxy>(accessToken))
        .Build();
}

}  // namespace velmora::backend
