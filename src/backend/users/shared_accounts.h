#pragma once

#include "backend/users/user.h"

namespace velmora::backend {

using InvalidGameIdException = NamedException<"Velmora.SharedAccount.InvalidGameIdException">;

struct SharedIdentity {
    std::string provider;
    std::string providerUserId;
    Json metadata;

    void Members(auto&& member) {
        member("provider", provider);
        member("providerUserId", providerUserId);
        member("metadata", metadata);
    }
};

/// The account that one of the maker's games logged in with on this device.
struct SharedAccount {
    std::string gameId;
    std::string userId;
    Credentials credentials;
    std::optional<std::string> userName;
    std::vector<SharedIdentity> identities;

    /// Each identity carries the metadata of the login.
    static SharedAccount Of(std::string gameId, const User& user, const Json& loginMetadata);

    std::optional<SharedIdentity> GetIdentityFor(std::string_view provider) const;
};

/// One for each game, in the order the games first shared theirs.
using SharedAccounts = std::vector<SharedAccount>;

/// The device-wide account store. Production and staging have one each, in protected storage.
class SharedAccountService {
public:
    explicit SharedAccountService(bool isProductionEnvironment);
    /// The store of this back-end's environment. Throws InvalidUrlException.
    static SharedAccountService For(const std::string& apiUrl);

    SharedAccounts GetAccounts() const;
    /// Takes the place of the account with the same game id, whatever its case.
    void AddAccount(const SharedAccount& account) const;
    void ClearAccounts() const { Save({}); }

    const std::string& StorageKey() const { return storageKey_; }

private:
    void Save(const SharedAccounts& accounts) const;

    std::string storageKey_;
};

}  // namespace velmora::backend
