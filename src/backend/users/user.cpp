/*
 * Builds users and credentials, with each token pair made here going through the check in
 * Credentials::Of.
 */
#include "backend/users/user.h"

#include "backend/users/user_errors.h"
#include "engine/device/secure_random.h"

namespace velmora::backend {

Credentials Credentials::Of(std::string accessToken, std::string refreshToken) {
    if (accessToken.empty() || refreshToken.empty()) throw InvalidTokenException();
    return {std::move(accessToken), std::move(refreshToken)};
}

User User::NewGuest(std::string id, std::string accessToken, std::string refreshToken) {
    return {std::move(id), Credentials::Of(std::move(accessToken), std::move(refreshToken))};
}

User User::ToBeLoggedUser(std::string id) {
    // Random tokens satisfy the check for empty values in Credentials::Of, which NewGuest applies.
    return NewGuest(std::move(id), SecureRandom::Guid(), SecureRandom::Guid());
}

std::optional<Identity> User::GetIdentityFor(std::string_view provider) const {
    const auto found = std::ranges::find(identities, provider, &Identity::provider);
    // The first match is returned as a copy, so it outlives the user.
    return found == identities.end() ? std::nullopt : std::optional(*found);
}

// Leaves this user untouched, so a const one can be given new tokens.
User User::WithCredentials(Credentials newCredentials) const {
    User copy = *this;
    copy.credentials = std::move(newCredentials);
    return copy;
}

}  // namespace velmora::backend
