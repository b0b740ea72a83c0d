/*
 * Issues and checks the bearer tokens of accounts. The table holds a hash of each token, so a
 * check hashes what the caller sent and looks that up. Both functions work inside the caller's
 * transaction, and a new token is lost unless the caller commits.
 */
#include "server/rest/tokens.h"

#include "server/rest/exchange.h"
#include "server/storage/secrets.h"

namespace velmora::server {
namespace {

constexpr std::chrono::seconds AccessLifetime = std::chrono::hours(24);

// These words are stored in the table, and the CASE in IssueToken compares with "access", so they
// must change together.
std::string_view Name(TokenKind kind) { return kind == TokenKind::Access ? "access" : "refresh"; }

}  // namespace

std::string IssueToken(Transaction& transaction, TokenKind kind, const std::string& account) {
    transaction.Execute("DELETE FROM tokens WHERE expires_at <= ?", {UnixSeconds()});

    const auto token = NewToken();
    // The CASE has no ELSE, so a refresh token gets NULL and does not expire.
    transaction.Execute("INSERT INTO tokens VALUES (?1, ?2, ?3, CASE ?2 WHEN 'access' THEN ?4 END)",
                        {HashToken(token), Name(kind), account, UnixSeconds() + AccessLifetime.count()});
    return token;
}

std::string Authenticate(Transaction& transaction, TokenKind kind, const std::string& token) {
    // Expired rows stay until the next token is issued, so the time is tested here as well.
    auto owner = transaction.Query(
        "SELECT account FROM tokens WHERE hash = ? AND kind = ? AND (expires_at IS NULL OR expires_at > ?)",
        {HashToken(token), Name(kind), UnixSeconds()});
    if (!owner.Next()) throw Refusal(Status::Unauthorized, fmt::format("A valid {} token is needed", Name(kind)));
    return owner.Text(0);
}

}  // namespace velmora::server
