#include "backend/users/accounts_client.h"

#include "backend/users/user_errors.h"

namespace velmora::backend {
namespace {

User ToGuest(const JsonObject& answer) {
    return User::NewGuest(answer.GetText("accountId"), answer.GetText("accessToken"), answer.GetText("refreshToken"));
}

Identity ToIdentity(const JsonObject& identity) {
    return {identity.GetText("providerUserId"), identity.GetText("provider")};
}

User ToLinkedUser(const JsonObject& answer) {
    const auto account = answer.GetJsonObject("user");
    User user{.id = account.GetText("id"),
              .credentials = Credentials::Of(answer.GetText("accessToken"), answer.GetText("refreshToken")),
              .identities = account.GetJsonArray("identities").ToList(ToIdentity)};
    const auto profile = account.GetJsonObject("profile");
    user.profile.Members([&](std::string_view key, auto& field) { field = profile.GetString(key); });
    return user;
}

User ToLoggedUser(const JsonObject& answer) {
    User user = ToLinkedUser(answer);
    user.isNew = answer.GetBool("isNew");
    user.createdDate = answer.GetDateTime("created");
    user.isNewVelmoraId = answer.GetBool("isNewVelmoraId");
    return user;
}

JsonObject NameIdentity(const std::string& userId, const Identity& identity) {
    return JsonObject::Create()
        .Add("userId", userId)
        .Add("provider", identity.provider)
        .Add("providerUserId", identity.id);
}

}  // namespace

Observable<User> AccountsClient::CreateUser(const std::optional<std::string>& customUserId) const {
    const auto body = customUserId ? JsonObject::Create().Add("accountId", customUserId).ToString() : "";
    return ReadBody(Post("/games/:gameId/accounts").Send(body), ToGuest);
}

Observable<bool> AccountsClient::CheckUserExists(const std::string& userId) const {
    const auto exists =
        root_.Request(HttpMethod::Get, "/games/:gameId/accounts/:userId", userId).Send().Select([](const auto& answer) {
            return answer.StatusCodeIs(HttpStatusCode::OK);
        });
    return CatchHttpError(exists, HttpStatusCode::NotFound, [] { return rx::Return(false); });
}

Observable<User> AccountsClient::Login(const std::string& userId, const ProviderLogin& login,
                                       const std::optional<Credentials>& unification) const {
    const auto body = JsonObject::Create()
                          .Add("provider", login.identity.provider)
                          .Add("providerUserId", login.identity.id)
                          .Add("userId", userId)
                          .Add("credentials", login.credentials)
                          .Add("userMetadata", login.metadata)
                          .AddUnlessEmpty("language", login.language);
    if (unification) body.Add("unification", unification);
    return ThrowOn(ReadBody(Post("/games/:gameId/users/login").Send(body), ToLoggedUser),
                   {{HttpStatusCode::Unauthorized, UnauthorizedException()},
                    {HttpStatusCode::Gone, InvalidUserException(userId)}});
}

Observable<Credentials> AccountsClient::Refresh(const std::string& userId, const std::string& refreshToken) const {
    const auto request = root_.Request(HttpMethod::Post, "/games/:gameId/users/:userId/tokens", userId);
    return ReadBody(request.AddBearerAuthentication(refreshToken).Send(), [](const JsonObject& answer) {
        return Credentials::Of(answer.GetText("token"), answer.GetText("refreshToken"));
    });
}

Observable<User> AccountsClient::Link(const std::string& userId, const ProviderLogin& login) const {
    const auto body =
        NameIdentity(userId, login.identity).Add("credentials", login.credentials).Add("userMetadata", login.metadata);
    return ThrowOn(ReadBody(Post("/games/:gameId/link").Send(body), ToLinkedUser),
                   {{HttpStatusCode::Unauthorized, CannotLinkIdentityException("Unauthorized")},
                    {HttpStatusCode::Conflict, IdentityAlreadyExists()}});
}

Observable<User> AccountsClient::Unlink(const std::string& userId, const Identity& identity) const {
    return ReadBody(Post("/games/:gameId/unlink").Send(NameIdentity(userId, identity)), ToLinkedUser);
}

Observable<std::string> AccountsClient::GetUserIdFromIdentity(const Identity& identity) const {
    const auto request =
        root_.Request(HttpMethod::Get, "/games/:gameId/provider/:provider/providerUserId/:providerUserId")
            .ReplacePathParam("provider", identity.provider)
            .ReplacePathParam("providerUserId", identity.id);
    return ThrowOn(ReadBody(request.Send(), [](const JsonObject& answer) { return answer.GetText("userId"); }),
                   {{HttpStatusCode::Any400, IdentityNotFoundException()}});
}

Observable<Unit> AccountsClient::ResetPassword(const std::string& email, const std::string& language) const {
    return PostPlainJson("/games/:gameId/reset-password",
                         JsonObject::Create().Add("email", email).AddUnlessEmpty("language", language));
}

Observable<Unit> AccountsClient::ChangePassword(const std::string& email, const std::string& newPassword) const {
    return PostPlainJson("/games/:gameId/change-password",
                         JsonObject::Create().Add("email", email).Add("password", newPassword));
}

Observable<Unit> AccountsClient::PostPlainJson(std::string_view path, const JsonObject& body) const {
    return Post(path).PutHeaders("Content-Type", "application/json").Send(body).AsUnit();
}

}  // namespace velmora::backend
