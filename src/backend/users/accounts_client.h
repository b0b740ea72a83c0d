#pragma once

#include "backend/platform/platform_services.h"
#include "backend/users/provider_login.h"

namespace velmora::backend {

/// The requests about accounts. They know nothing of the session.
class AccountsClient {
public:
    explicit AccountsClient(PlatformServices root) : root_(std::move(root)) {}

    const PlatformServices& Root() const { return root_; }

    /// The server chooses the id unless one is given.
    Observable<User> CreateUser(const std::optional<std::string>& customUserId) const;
    Observable<bool> CheckUserExists(const std::string& userId) const;
    /// `unification` is another game's account on this device, for the back-end to join with.
    Observable<User> Login(const std::string& userId, const ProviderLogin& login,
                           const std::optional<Credentials>& unification) const;
    Observable<Credentials> Refresh(const std::string& userId, const std::string& refreshToken) const;

    Observable<User> Link(const std::string& userId, const ProviderLogin& login) const;
    Observable<User> Unlink(const std::string& userId, const Identity& identity) const;
    Observable<std::string> GetUserIdFromIdentity(const Identity& identity) const;

    Observable<Unit> ResetPassword(const std::string& email, const std::string& language) const;
    Observable<Unit> ChangePassword(const std::string& email, const std::string& newPassword) const;

private:
    HttpWebRequest Post(std::string_view path) const { return root_.Request(HttpMethod::Post, path); }
    Observable<Unit> PostPlainJson(std::string_view path, const JsonObject& body) const;

    PlatformServices root_;
};

}  // namespace velmora::backend
