#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "server/rest/router.h"
#include "server/rest/routes.h"
#include "server/rest/tokens.h"
#include "server/storage/secrets.h"

namespace velmora::server {
namespace {

constexpr Range AccountIdLength{1, 64};
constexpr Range NameLength{1, 64};
constexpr Range SecretLength{1, 4096};

/// Every account that has ever logged in carries this identity. It has no secret, so it opens nothing.
constexpr std::string_view MakerProvider = "velmora";

/// Where each provider's credentials hold their secret. No provider is asked to vouch for a token: like a password, it
/// is remembered at its first use and must be the same from then on.
constexpr std::pair<std::string_view, std::string_view> SecretFields[] = {
    {"email", "password"}, {"apple", "token"}, {"facebook", "token"}, {"facebook", "authenticationToken"},
    {"google", "idToken"},
};

/// A player as one provider knows him.
struct Identity {
    std::string provider;
    std::string subject;

    static Identity Of(std::string provider, std::string subject) {
        if (provider == "email") subject = text::ToLower(subject);
        return {std::move(provider), std::move(subject)};
    }
    static Identity NamedIn(const Fields& body) { return Of(body.Text("provider"), body.Text("providerUserId")); }
};

struct Holder {
    std::string account;
    std::string secretHash;
};

std::string SecretOf(const Identity& identity, const Fields& credentials) {
    if (identity.provider == "email" && text::ToLower(credentials.Text("email")) != identity.subject) {
        throw Refusal(Status::BadRequest, "Mismatch between \"providerUserId\" and \"email\"");
    }
    for (const auto& [provider, field] : SecretFields) {
        if (provider == identity.provider && credentials.Has(field)) return credentials.Text(field, SecretLength);
    }
    throw Refusal(Status::BadRequest, "These are not the credentials of a known provider");
}

bool AccountExists(Transaction& transaction, const std::string& account) {
    return transaction.Exists("SELECT 1 FROM accounts WHERE id = ?", {account});
}

std::optional<Holder> FindHolder(Transaction& transaction, const Identity& identity) {
    auto row = transaction.Query("SELECT account, secret_hash FROM identities WHERE provider = ? AND subject = ?",
                                 {identity.provider, identity.subject});
    if (!row.Next()) return std::nullopt;
    return Holder{row.Text(0), row.Text(1)};
}

void Attach(Transaction& transaction, const std::string& account, const Identity& identity, const std::string& hash) {
    if (FindHolder(transaction, identity)) throw Refusal(Status::Conflict, "That identity is already in use");
    transaction.Execute("INSERT INTO identities VALUES (?, ?, ?, ?)",
                        {identity.provider, identity.subject, account, hash});
    transaction.Execute("INSERT OR IGNORE INTO identities VALUES (?1, ?2, ?2, NULL)", {MakerProvider, account});
}

/// A fresh pair of tokens with the user they are for.
Json OpenSession(Transaction& transaction, const std::string& account) {
    Json::Array identities;
    for (auto rows =
             transaction.Query("SELECT subject, provider FROM identities WHERE account = ? ORDER BY rowid", {account});
         rows.Next();) {
        identities.push_back(Json::Object{{"providerUserId", rows.Text(0)}, {"provider", rows.Text(1)}});
    }

    auto row = transaction.Query("SELECT name, created_at FROM accounts WHERE id = ?", {account});
    row.Next();
    Json profile = Json::Object{{"name", row.OptionalText(0) ? Json(row.Text(0)) : Json()}};
    for (const char* unused : {"birthDate", "pictureUrl", "gender", "country"}) profile.Set(unused, Json());

    return Json::Object{
        {"accessToken", IssueToken(transaction, TokenKind::Access, account)},
        {"refreshToken", IssueToken(transaction, TokenKind::Refresh, account)},
        {"created", fmt::format("{:%FT%TZ}", fmt::gmtime(row.Integer(1)))},
        {"user", Json::Object{{"id", account}, {"identities", identities}, {"profile", profile}}},
    };
}

Response Commit(Transaction& transaction, const Json& answer = Json::Object()) {
    transaction.Commit();
    return Response::Of(answer);
}

Response CreateGuest(Database& database, const Request& request) {
    const auto account = request.body.empty() ? NewAccountId() : request.Body().Text("accountId", AccountIdLength);

    Transaction transaction(database);
    if (AccountExists(transaction, account)) throw Refusal(Status::Conflict, "That account id is taken");
    transaction.Execute("INSERT INTO accounts VALUES (?, NULL, ?)", {account, UnixSeconds()});
    auto session = OpenSession(transaction, account);
    session.Set("accountId", account);
    return Commit(transaction, session);
}

Response CheckAccount(Database& database, const Request& request) {
    Transaction transaction(database);
    if (!AccountExists(transaction, request.pathParameters.at("userId"))) {
        throw Refusal(Status::NotFound, "There is no such account");
    }
    return {};
}

Response LogIn(Database& database, const Request& request) {
    const auto body = request.Body();
    const auto identity = Identity::NamedIn(body);
    const auto secret = SecretOf(identity, body.Object("credentials"));
    const auto guest = body.Text("userId", AccountIdLength);

    // Guest ids are public, so only the guest's own access token may give his account a way in. With it, an
    // identity attached by a login whose answer was lost is no obstacle to the next one. The token is checked before
    // the slow hash, so that a request without one costs no more than a look-up.
    const auto mayAttach = [&](Transaction& transaction) {
        if (!AccountExists(transaction, guest)) throw Refusal(Status::Gone, "There is no such account");
        RequireOwnAccount(Authenticate(transaction, TokenKind::Access, request.bearerToken), guest);
    };
    const auto holder = [&] {
        Transaction transaction(database);
        auto found = FindHolder(transaction, identity);
        if (!found) mayAttach(transaction);
        return found;
    }();
    if (holder && !MatchesPassword(holder->secretHash, secret)) {
        throw Refusal(Status::Unauthorized, "Invalid credentials");
    }
    const auto hash = holder ? holder->secretHash : HashPassword(secret);

    Transaction transaction(database);
    if (!holder) {
        // Again, for the token may have expired or the account gone while the password was hashed.
        mayAttach(transaction);
        Attach(transaction, guest, identity, hash);
    }
    auto session = OpenSession(transaction, holder ? holder->account : guest);
    session.Set("isNew", !holder);
    session.Set("isNewVelmoraId", !holder);
    return Commit(transaction, session);
}

/// The refresh token stays as it is, so an answer lost on the way costs the player nothing.
Response RefreshAccess(Database& database, const Request& request) {
    Transaction transaction(database);
    const auto account = Authenticate(transaction, TokenKind::Refresh, request.bearerToken);
    RequireOwnAccount(account, request.pathParameters.at("userId"));
    return Commit(transaction, Json::Object{{"token", IssueToken(transaction, TokenKind::Access, account)},
                                            {"refreshToken", request.bearerToken}});
}

Response Link(Database& database, const Request& request) {
    const auto body = request.Body();
    RequireOwnAccount(request.account, body.Text("userId"));
    const auto identity = Identity::NamedIn(body);
    const auto hash = HashPassword(SecretOf(identity, body.Object("credentials")));

    Transaction transaction(database);
    Attach(transaction, request.account, identity, hash);
    return Commit(transaction, OpenSession(transaction, request.account));
}

Response Unlink(Database& database, const Request& request) {
    const auto body = request.Body();
    RequireOwnAccount(request.account, body.Text("userId"));
    const auto identity = Identity::NamedIn(body);

    // Without it the account would pass for a guest again.
    if (identity.provider == MakerProvider) throw Refusal(Status::BadRequest, "That identity cannot be unlinked");

    Transaction transaction(database);
    if (!transaction.Execute("DELETE FROM identities WHERE provider = ? AND subject = ? AND account = ?",
                             {identity.provider, identity.subject, request.account})) {
        throw Refusal(Status::NotFound, "The account has no such identity");
    }
    return Commit(transaction, OpenSession(transaction, request.account));
}

Response LookUp(Database& database, const Request& request) {
    const auto& path = request.pathParameters;
    Transaction transaction(database);
    const auto holder = FindHolder(transaction, Identity::Of(path.at("provider"), path.at("providerUserId")));
    if (!holder) throw Refusal(Status::NotFound, "There is no such identity");
    return Response::Of(Json::Object{{"userId", holder->account}});
}

/// This server sends no mail: the wish goes to its operator's log. The answer is the same for an unknown address.
Response ResetPassword(Database& database, const Request& request) {
    const auto identity = Identity::Of("email", request.Body().Text("email"));
    Transaction transaction(database);
    if (const auto holder = FindHolder(transaction, identity)) {
        Log::Warning("A password reset was asked for the account {}", holder->account);
    }
    return {.status = Status::Accepted};
}

Response ChangePassword(Database& database, const Request& request) {
    const auto body = request.Body();
    const auto identity = Identity::Of("email", body.Text("email"));
    const auto hash = HashPassword(body.Text("password", SecretLength));

    Transaction transaction(database);
    RequireOwnAccount(request.account, FindHolder(transaction, identity).value_or(Holder{}).account);
    transaction.Execute("UPDATE identities SET secret_hash = ? WHERE provider = ? AND subject = ?",
                        {hash, identity.provider, identity.subject});
    return Commit(transaction);
}

Response UpdateProfile(Database& database, const Request& request) {
    const auto name = request.Body().Text("name", NameLength);
    Transaction transaction(database);
    transaction.Execute("UPDATE accounts SET name = ? WHERE id = ?", {name, request.account});
    return Commit(transaction);
}

}  // namespace

void AddAccountRoutes(Router& router, Database& database) {
    const auto add = [&](const char* method, const std::string& path, Access access, auto handler) {
        router.Add(method, "/games/:gameId" + path, access, std::bind_front(handler, std::ref(database)));
    };
    add("POST", "/accounts", Access::Anyone, CreateGuest);
    add("GET", "/accounts/:userId", Access::Anyone, CheckAccount);
    add("POST", "/users/login", Access::Anyone, LogIn);
    add("POST", "/users/:userId/tokens", Access::Anyone, RefreshAccess);
    add("PUT", "/users/:userId/profile", Access::Player, UpdateProfile);
    add("POST", "/link", Access::Player, Link);
    add("POST", "/unlink", Access::Player, Unlink);
    add("GET", "/provider/:provider/providerUserId/:providerUserId", Access::Player, LookUp);
    add("POST", "/reset-password", Access::Player, ResetPassword);
    add("POST", "/change-password", Access::Player, ChangePassword);
}

}  // namespace velmora::server
