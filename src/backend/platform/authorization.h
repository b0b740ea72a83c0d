#pragma once

#include "backend/users/users_service.h"

namespace velmora::backend {

/// Puts the session's current access token on every request but those that come before having one.
class RequestAuthorizationProxy final : public IRequestProxy {
public:
    explicit RequestAuthorizationProxy(std::shared_ptr<SessionManager> session) : session_(std::move(session)) {}

    static bool IsWhiteList(const IHttpWebRequest& request);
    Observable<Unit> Proxy(const IHttpWebRequest& request) override;

private:
    std::shared_ptr<SessionManager> session_;
};

/// Answers a 401 by refreshing the access token and sending the request once more.
class ResponseAuthorizationProxy final : public IResponseProxy {
public:
    explicit ResponseAuthorizationProxy(const std::shared_ptr<UsersService>& users) : users_(users) {}

    static bool IsWhiteList(const IHttpWebRequest& request);
    Observable<HttpWebResponse> Proxy(const IHttpWebRequest& request, HttpWebResponse response) override;

private:
    static constexpr int MaxRetry = 3;

    /// The users service holds the web client that holds this proxy.
    std::weak_ptr<UsersService> users_;
};

/// Puts one fixed access token on every request.
class TokenProxy final : public IRequestProxy {
public:
    explicit TokenProxy(std::string token) : token_(std::move(token)) {}

    Observable<Unit> Proxy(const IHttpWebRequest& request) override {
        request.AddBearerAuthentication(token_);
        return rx::Return();
    }

private:
    std::string token_;
};

/// A developer's own account, for reaching a server outside the game's session. None ships with the game.
struct ScriptableUserCredentials {
    bool isDebug = true;
    std::string platformUrl;
    std::string gameId;
    std::string userId;
    std::string accessToken;
    std::string refreshToken;

    std::shared_ptr<ReactiveWebClient> WebClient() const;
};

}  // namespace velmora::backend
