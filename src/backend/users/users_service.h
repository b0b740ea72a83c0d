#pragma once

#include "backend/users/accounts_client.h"
#include "backend/users/session_manager.h"
#include "backend/users/shared_accounts.h"

namespace velmora::backend {

/// With `Force`, a login carries the device's last shared account.
enum class UnificationMode { None, Force };

enum class AccountSharingState { UserNotExists, UserNotAuthenticated, Sharing, Outdated, Revoked, SharingEnable };

/// Everything that changes who the session belongs to. Each stream is cold, so it can be kept and run later or again.
class UsersService : public std::enable_shared_from_this<UsersService> {
public:
    UsersService(PlatformServices root, std::shared_ptr<SessionManager> session)
        : client_(std::move(root)), session_(std::move(session)) {}

    SessionManager& Session() const { return *session_; }

    // The session's announcements, for those outside the library.
    Observable<CreateUserEvent> OnUserCreated() const { return session_->events.onUserCreated; }
    Observable<SharedSessionEvent> OnUserCreatedWithSharedSession() const {
        return session_->events.onCreateSharedUser;
    }
    Observable<AuthenticatingEvent> OnAuthenticating() const { return session_->events.onAuthenticating; }
    Observable<AuthenticationEvent> OnAuthenticated() const { return session_->events.onAuthenticated; }
    Observable<AuthenticationException> OnAuthenticationError() const { return session_->events.onAuthenticationError; }
    Observable<ReloggingEvent> OnReLoggingIn() const { return session_->events.onReloggingIn; }
    Observable<ReLoginEvent> OnReLogin() const { return session_->events.onReLogin; }
    Observable<ReLoginException> OnReLoginError() const { return session_->events.onReloginError; }
    Observable<LoggedInWithErrorsEvent> OnLoggedInWithErrors() const { return session_->events.onLoggedInWithErrors; }

    /// Makes a guest the session user. A session that has one needs `replace`.
    Observable<User> CreateNewUser(std::optional<std::string> customUserId = {}, bool replace = false);
    Observable<bool> CheckUserExists(const std::string& userId) const { return client_.CheckUserExists(userId); }
    Observable<User> SetExistingToBeLoggedUser(const std::string& userId);

    // A login needs a session user, if only a guest.
    Observable<User> LoginWithEmailCredentials(std::string email, std::string password, std::string language = "");
    Observable<User> LoginWithAppleCredentials(std::string providerUserId, const std::string& token,
                                               const std::string& displayName, std::string language = "");
    Observable<User> LoginWithFacebookCredentials(const FacebookLoginInfo& info);
    Observable<User> LoginWithGoogleCredentials(const GoogleLoginInfo& info);

    /// Emits the new guest. The user who left becomes the previous one.
    Observable<User> LogoutUser();
    Observable<User> ReLoginWithPreviousUser();
    /// Leaves an account that the back-end no longer accepts for a new guest, without anybody waiting for it.
    void GiveUpUser(const std::string& userId);

    // These three act for the session user at the time of the call.
    Observable<Unit> RefreshUserAccessToken();
    Observable<User> LinkWithFacebook(const FacebookLoginInfo& info);
    Observable<User> UnlinkFromFacebook(const std::string& facebookId);

    Observable<std::string> GetUserIdFromIdentity(const std::string& provider, const std::string& providerUserId) const;
    Observable<Unit> ResetEmailPassword(const std::string& email, const std::string& language = "") const {
        return client_.ResetPassword(email, language);
    }
    Observable<Unit> ChangePassword(const std::string& email, const std::string& newPassword) const {
        return client_.ChangePassword(email, newPassword);
    }

    /// Holds until the next logout.
    void SetUnificationMode(UnificationMode mode) { unificationMode_ = mode; }
    SharedAccounts GetSharedAccounts() const { return SharedStore().GetAccounts(); }
    void ClearSharedAccounts() const { SharedStore().ClearAccounts(); }
    Observable<std::optional<User>> LoginWithSharedAccount() const { return rx::Return(session_->CurrentUser()); }
    AccountSharingState GetAccountSharingStatus() const { return AccountSharingState::Sharing; }

private:
    SharedAccountService SharedStore() const { return SharedAccountService::For(client_.Root().apiUrl); }

    Observable<User> Login(ProviderLogin login, SharedAccountService store);
    Task<User> Authenticate(ProviderLogin login, SharedAccountService store);
    void TryShareAccount(const User& user, const ProviderLogin& login, const SharedAccountService& store);
    Observable<User> UpdateSession(const Observable<User>& answer) const;
    /// Gives the guest the name on the server and in the session.
    Observable<User> Named(User guest, std::string name);

    AccountsClient client_;
    std::shared_ptr<SessionManager> session_;
    UnificationMode unificationMode_ = UnificationMode::None;
    Disposable givingUp_;
};

}  // namespace velmora::backend
