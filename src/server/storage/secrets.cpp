/*
 * Draws random identifiers and tokens with libsodium and turns tokens and passwords into text fit
 * for storing. Identifiers and tokens share one path, from random bytes to lowercase hex. The two
 * password functions share a mutex and a counter, so at most one of them runs at a time.
 */
#include "server/storage/secrets.h"

#include <sodium.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace velmora::server {
namespace {

constexpr std::size_t AccountIdBytes = 12;
constexpr std::size_t TokenBytes = 32;

/// Hashing a password takes 64 MB, so a burst of logins takes turns.
std::mutex passwordHashing;
// Atomic because PasswordHashCount reads it without taking the mutex.
std::atomic<std::size_t> passwordHashCount = 0;

// Two digits for each byte, leading zero included: the bytes 10 and 255 give "0aff".
std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

}  // namespace

void InitializeSecrets() {
    // Only a negative result is a failure; sodium_init returns 1 when it has already run, so a
    // repeated call passes.
    if (sodium_init() < 0) throw std::runtime_error("There is no source of secure random numbers");
}

std::string NewAccountId() { return RandomHex(AccountIdBytes); }

std::string NewToken() { return RandomHex(TokenBytes); }

std::string HashToken(std::string_view token) {
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    // Neither key nor salt goes in, so equal tokens give equal hashes and a stored one can be
    // found again from its token.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::string HashPassword(std::string_view password) {
    const std::lock_guard turn(passwordHashing);
    ++passwordHashCount;
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::bad_alloc();
    }
    // The zero-terminated text carries its own salt and cost limits, so MatchesPassword needs
    // nothing else to verify against it.
    return hash.data();
}

bool MatchesPassword(const std::string& hash, std::string_view password) {
    const std::lock_guard turn(passwordHashing);
    ++passwordHashCount;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::size_t PasswordHashCount() { return passwordHashCount; }

}  // namespace velmora::server
