#pragma once

#include <string>

#include "server/storage/database.h"

namespace velmora::server {

enum class TokenKind {
    Access,   ///< Travels with every request, and expires.
    Refresh,  ///< Buys new access tokens for as long as the account lives.
};

/// Makes a token and returns its only clear copy.
std::string IssueToken(Transaction& transaction, TokenKind kind, const std::string& account);

/// The account a token belongs to. Refuses a token that is unknown, expired or of the other kind.
std::string Authenticate(Transaction& transaction, TokenKind kind, const std::string& token);

}  // namespace velmora::server
