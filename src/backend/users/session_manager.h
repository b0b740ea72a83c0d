#pragma once

#include "backend/users/user_errors.h"
#include "backend/users/user_repository.h"
#include "engine/reactive/subject.h"

namespace velmora::backend {

/// A new account that the game made for the session.
struct CreateUserEvent {
    User user;
};

/// A login through an identity provider, as it ends: with the user who logged in.
struct AuthenticationEvent {
    std::optional<User> user;
    Identity identity;
};
/// The same as a login begins: with the user who is about to log in, if there is one.
using AuthenticatingEvent = AuthenticationEvent;

/// A return to the previous user, as it begins.
struct ReloggingEvent {
    User user;
};
/// The same once the previous user is the session's again.
struct ReLoginEvent {
    User user;
};

/// The login succeeded, but something that follows it did not.
struct LoggedInWithErrorsEvent : AuthenticationEvent {
    Error exception;
};

/// An account that came to this game through another of the maker's games.
struct SharedSessionEvent {
    User user;
    std::string referralGameId;

    bool operator==(const SharedSessionEvent&) const = default;
};

/// What happens to the session. No stream ever ends: a failure is a value of its own stream.
struct SessionEvents {
    Subject<CreateUserEvent> onUserCreated;
    /// Nothing in this game raises it: no account arrives here from another game.
    Subject<SharedSessionEvent> onCreateSharedUser;

    Subject<> onLoggingIn;
    Subject<AuthenticatingEvent> onAuthenticating;
    Subject<User> onLogin;
    Subject<AuthenticationEvent> onAuthenticated;
    Subject<LoggedInWithErrorsEvent> onLoggedInWithErrors;
    Subject<Error> onLoginError;
    Subject<AuthenticationException> onAuthenticationError;

    Subject<User> onBeforeLogout;
    Subject<User> onLogout;  ///< Carries the new guest, not the user who left.
    Subject<Error> onLogoutError;

    Subject<ReloggingEvent> onReloggingIn;
    Subject<ReLoginEvent> onReLogin;
    Subject<ReLoginException> onReloginError;

    Subject<LinkWithProviderException> onLinkError;
};

/// Who the back-end session belongs to, and the one place where a change of that is announced.
class SessionManager : public std::enable_shared_from_this<SessionManager> {
public:
    using BeforeLogoutCallback = std::function<Observable<Unit>(const User&)>;

    static std::shared_ptr<SessionManager> Default();

    const SessionEvents events;

    const std::optional<User>& CurrentUser() const { return repository_.Get(); }
    const std::optional<User>& PreviousUser() const { return repository_.GetPreviousUser(); }
    bool HasPreviousUser() const { return PreviousUser().has_value(); }
    bool HasUser() const { return CurrentUser().has_value(); }
    bool IsAuthenticated() const { return HasUser() && CurrentUser()->IsAuthenticated(); }
    bool IsNotAuthenticated() const { return !IsAuthenticated(); }

    // Without a user these throw UserNotFoundException.
    const User& RequireUser() const;
    const std::string& UserId() const { return RequireUser().id; }
    const std::string& AccessToken() const { return RequireUser().credentials.accessToken; }
    const std::string& RefreshToken() const { return RequireUser().credentials.refreshToken; }

    /// Emits the stored user, or completes without a value.
    Observable<User> Resume() const;

    /// A logout waits for each callback's stream in turn, and goes no further when one gives no value. The callback
    /// leaves with its owner, or when the result is disposed.
    Disposable AddOnBeforeLogoutCallback(Owner& owner, BeforeLogoutCallback callback);

    // The commands of the users service.
    void SetNewUser(const User& user);
    void ReplaceUser(User user) { repository_.Put(std::move(user)); }
    /// Takes in a user that the session already stands for, such as the same one with a new profile.
    void SetExistingUser(User user) { ReplaceUser(std::move(user)); }
    /// Throws NotSameUserException for a user with another id.
    void UpdateUser(User user);
    void UpdateCredentials(Credentials credentials) { ReplaceUser(RequireUser().WithCredentials(credentials)); }

    void LoggingIn(const Identity& identity);
    void Login(const User& user, const Identity& identity);
    void LoggedInWithErrors(const Identity& identity, const Error& error);
    void LoginError(const Error& error, const Identity& identity);

    Observable<Unit> LoggingOut() const;
    void Logout(const User& newUser);
    void LogoutError(const Error& error) { events.onLogoutError.OnNext(error); }

    void ReLoggingIn(const User& user) { events.onReloggingIn.OnNext({user}); }
    void ReLogin(const User& user);
    void ReLoginError(const Error& error) { events.onReloginError.OnNext(ReLoginException(error.Message())); }

    void LinkError(const LinkWithProviderException& error) { events.onLinkError.OnNext(error); }

private:
    PlayerPrefsUserRepository repository_;
    std::vector<std::pair<Disposable, BeforeLogoutCallback>> beforeLogout_;
};

}  // namespace velmora::backend
