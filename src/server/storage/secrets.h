#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::server {

/// Must have run before any of the functions below.
void InitializeSecrets();

std::string NewAccountId();
std::string NewToken();

/// What the database keeps of a token. A token is random, so a fast hash is enough.
std::string HashToken(std::string_view token);

/// Salted and slow on purpose: never call these two inside a transaction.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);
/// How many times either of the two has run since the process started, which tells what requests cost.
std::size_t PasswordHashCount();

}  // namespace velmora::server
