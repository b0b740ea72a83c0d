#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/observable.h"

namespace velmora::backend {

/// The logged-in player, as features know him.
struct UserCredential {
    std::string userId;
    std::string displayName;  ///< Empty for a guest.
    std::uint64_t appUserId = 0;
    std::string imageUrl;

    /// Nobody: what there is before a player is known.
    static UserCredential Empty() { return {}; }
    static bool IsEmpty(const UserCredential& credential) { return credential == Empty(); }

    /// The id that requests name him by: the user id in the touch edition, the numeric one on a headset.
    std::string GetUserAppId() const;
    const std::string& GetUserName() const { return displayName; }

    bool operator==(const UserCredential&) const = default;
};

/// An id that is a plain number keeps its value; any other becomes the sum of its UTF-16 code units.
std::uint64_t ConvertUserIdToAppUserId(std::string_view userId);

class ILoggedInUserService {
public:
    virtual ~ILoggedInUserService() = default;

    /// Emits once. The first request of a run resumes the stored session, or creates a guest.
    virtual Observable<UserCredential> GetUserCredential() = 0;
    virtual Observable<std::string> GetOtherUserImageUrl(std::uint64_t appUserId) = 0;
    /// Gives the session's guest a login of the game's own making, and the nickname as his name.
    virtual Observable<Unit> LogInWithCustomEmailCredential(std::string nickname) = 0;
};

class PlatformLoggedInUserService final : public ILoggedInUserService {
public:
    Observable<UserCredential> GetUserCredential() override;
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t appUserId) override;
    Observable<Unit> LogInWithCustomEmailCredential(std::string nickname) override;

    /// Whether the device's session was set up by this service. Throws FormatException for a damaged entry.
    static bool IsAMigratedUser();
    /// Whether the session is past its nickname login, which on a server not visited before it is not.
    static bool HasLoggedIn();
};

/// The nickname of the last successful login.
class IUserLoginService {
public:
    virtual ~IUserLoginService() = default;

    virtual std::optional<std::string> GetNickname() const = 0;
    virtual void SetNickname(const std::string& nickname) = 0;
};

/// Counts the game's starts and knows whether this is the player's first.
class IUserSessionRepository {
public:
    virtual ~IUserSessionRepository() = default;

    /// A new user's session is his first.
    virtual void SetIsNewUser(bool value) = 0;
    virtual void IncrementSessionCount() = 0;
    virtual bool IsNewUser() const = 0;
    virtual int SessionCount() const = 0;
};

/// Whether this run is the player's first, as the start-up login found it.
class IGetIsNewUser {
public:
    virtual ~IGetIsNewUser() = default;

    virtual bool Execute() const = 0;
};

/// How many times the game has started for this player, counting this run.
class IGetSessionCount {
public:
    virtual ~IGetSessionCount() = default;

    virtual int Execute() const = 0;
};

class ILoginScreenView {
public:
    virtual ~ILoginScreenView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Emits at each successful login.
    virtual Observable<Unit> OnLogin() = 0;
};

struct UserLoginProvider {
    static std::shared_ptr<ILoggedInUserService> LoggedInUserService();
    static std::shared_ptr<IUserLoginService> UserLoginService();
    static std::shared_ptr<IUserSessionRepository> UserSessionRepository();

    static std::shared_ptr<IGetIsNewUser> GetIsNewUser();
    static std::shared_ptr<IGetSessionCount> GetSessionCount();
};

}  // namespace velmora::backend
