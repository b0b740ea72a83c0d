/*
 * Runs the changes of the session user as streams: a request goes to the accounts client, and its
 * answer is put into the session manager, which tells the listeners. The provider logins all pass
 * through Login and Authenticate, which may add shared credentials to the request and afterwards
 * share the account. Streams capture the session or the service by shared pointer, so they can
 * outlive the caller. Since a session can change while a request is under way, several steps
 * compare user ids before they write.
 */
#include "backend/users/users_service.h"

#include "backend/platform/process_wide.h"
#include "backend/users/profile_service.h"

namespace velmora::backend {

Observable<User> UsersService::CreateNewUser(std::optional<std::string> customUserId, bool replace) {
    // The check runs at subscription, not at the call, so a stream kept for later judges the
    // session as it is then.
    return client_.CreateUser(customUserId)
        .DoOnSubscribe([session = session_, replace] {
            if (session->HasUser() && !replace) throw UserAlreadyExistsException();
        })
        .Do([session = session_](const User& guest) { session->SetNewUser(guest); });
}

Observable<User> UsersService::SetExistingToBeLoggedUser(const std::string& userId) {
    return CheckUserExists(userId).Select([session = session_, userId](bool exists) {
        if (!exists) throw InvalidUserException(userId);
        // The stand-in tokens are for an account the device holds none of. Its own are kept: a login that gives the
        // account an identity needs them as the proof that the account is the caller's.
        const bool isHeld = session->HasUser() && session->UserId() == userId;
        // Just the id and tokens carry over. Profile and identities are dropped, so the user
        // counts as not authenticated until a login brings identities.
        session->ReplaceUser(isHeld ? User::NewGuest(userId, session->AccessToken(), session->RefreshToken())
                                    : User::ToBeLoggedUser(userId));
        return session->RequireUser();
    });
}

Observable<User> UsersService::LoginWithEmailCredentials(std::string email, std::string password,
                                                         std::string language) {
    // A back-end without a valid address is the caller's fault and is told at once; the address is the player's,
    // and is judged when the login runs.
    auto store = SharedStore();
    // The lambda holds its own copies of the strings and builds the login anew on each
    // subscription, so the stream can run more than once.
    return rx::Defer(
        [=, self = shared_from_this()] { return self->Login(ProviderLogin::Email(email, password, language), store); });
}

Observable<User> UsersService::LoginWithAppleCredentials(std::string providerUserId, const std::string& token,
                                                         const std::string& displayName, std::string language) {
    auto store = SharedStore();
    // The login is built during the call, so an error from building it reaches the caller directly
    // and not through the stream.
    return Login(ProviderLogin::Apple(std::move(providerUserId), token, displayName, std::move(language)),
                 std::move(store));
}

Observable<User> UsersService::LoginWithFacebookCredentials(const FacebookLoginInfo& info) {
    return Login(ProviderLogin::Facebook(info), SharedStore());
}

Observable<User> UsersService::LoginWithGoogleCredentials(const GoogleLoginInfo& info) {
    return Login(ProviderLogin::Google(info), SharedStore());
}

Observable<User> UsersService::Login(ProviderLogin login, SharedAccountService store) {
    // Each run gets copies of the login and the store, which leaves the captured ones whole for
    // the next run.
    return rx::FromTask([self = shared_from_this(), login, store] { return self->Authenticate(login, store); });
}

Task<User> UsersService::Authenticate(ProviderLogin login, SharedAccountService store) {
    // A coroutine holds `this` as a plain pointer and may resume after the stream that started it
    // is gone, so the frame keeps its own reference.
    const auto keepAlive = shared_from_this();
    const std::string userId = session_->UserId();
    session_->LoggingIn(login.identity);
    try {
        // The store is read under Force alone. A failure to read it counts as a failed login,
        // since it happens inside the try.
        const auto shared = unificationMode_ == UnificationMode::Force ? store.GetAccounts() : SharedAccounts();
        // The empty list is ruled out first because back() on it is undefined.
        const auto unification = shared.empty() ? std::nullopt : std::optional(shared.back().credentials);
        const User user = co_await client_.Login(userId, login, unification);
        // The session takes the user before the account is shared, so trouble with sharing cannot
        // undo the login.
        session_->Login(user, login.identity);
        TryShareAccount(user, login, store);
        co_return user;
    } catch (...) {
        // Announced first, then thrown on, so both the listeners and the subscriber learn of it.
        session_->LoginError(Error::Current(), login.identity);
        throw;
    }
}

void UsersService::TryShareAccount(const User& user, const ProviderLogin& login, const SharedAccountService& store) {
    // An account without a velmora identity is not shared, and that is no error.
    if (!user.HasIdentityWithProvider(IdentityProviders::Velmora)) return;
    try {
        store.AddAccount(SharedAccount::Of(client_.Root().gameId, user, login.metadata));
    } catch (...) {
        // The login has already succeeded, so the error is announced and not thrown. Otherwise
        // Authenticate would report a failed login.
        session_->LoggedInWithErrors(login.identity, Error::Current());
    }
}

Observable<User> UsersService::LogoutUser() {
    const auto self = shared_from_this();
    return session_->LoggingOut()
        .DoOnSubscribe([session = session_] {
            if (session->IsNotAuthenticated()) throw UserNotAuthenticatedException(session->CurrentUser());
        })
        .SelectMany([self] { return self->client_.CreateUser({}); })
        .Do([self](const User& guest) {
            // Reached once the new guest exists. If creating it fails, the session user and the
            // unification mode stay as they were.
            self->unificationMode_ = UnificationMode::None;
            self->session_->Logout(guest);
        })
        .DoOnError([session = session_](const Error& error) { session->LogoutError(error); });
}

Observable<User> UsersService::ReLoginWithPreviousUser() {
    const auto restore = [session = session_] {
        if (!session->HasPreviousUser()) throw PreviousUserNotFoundException();
        // A copy, so it holds the same user through both calls below, whatever they do to the
        // session.
        const User previous = *session->PreviousUser();
        session->ReLoggingIn(previous);
        session->ReLogin(previous);
        return previous;
    };
    // Restores the saved user with its saved tokens. No request is made to the accounts client
    // here.
    return rx::Call(restore).DoOnError([session = session_](const Error& error) { session->ReLoginError(error); });
}

// Several requests are often refused together, and one new guest is enough.
void UsersService::GiveUpUser(const std::string& userId) {
    // If three requests of user "a" are refused together, the first starts the change. The others
    // return because it is still running, or because the session already belongs to another id.
    if (!givingUp_.IsDisposed() || session_->UserId() != userId) return;
    // LogoutUser refuses a guest, so a guest is replaced instead. Without the true, CreateNewUser
    // would refuse because the session has a user.
    auto newGuest = session_->IsAuthenticated() ? LogoutUser() : CreateNewUser({}, true);
    // The player is still who he said he was: the boards that the stand-in joins show his name.
    if (const auto name = session_->RequireUser().profile.name) {
        // The name was read before the stream starts, because afterwards the session holds the new
        // guest.
        newGuest = newGuest.SelectMany(
            [self = shared_from_this(), name](const User& guest) { return self->Named(guest, *name); });
    }
    // An error ends as an empty stream, since no caller is there to receive it.
    givingUp_ = newGuest.Catch(rx::Empty<User>).Subscribe(ProcessWide<UsersService>::Lifetime());
}

Observable<User> UsersService::Named(User guest, std::string name) {
    guest.profile.name = std::move(name);
    return ProfileService(client_.Root()).UpdateProfile(guest.id, guest.profile).Select([session = session_, guest] {
        // The session may belong to someone else by the time the name is saved. It is then left
        // alone, and the guest is still emitted.
        if (session->UserId() == guest.id) session->ReplaceUser(guest);
        return guest;
    });
}

Observable<Unit> UsersService::RefreshUserAccessToken() {
    // Id and refresh token are taken together during the call, so they belong to the same user
    // even if the stream runs later.
    return client_.Refresh(session_->UserId(), session_->RefreshToken())
        .Do([session = session_, userId = session_->UserId()](const Credentials& credentials) {
            // The session may have changed hands while the answer was on its way.
            if (session->UserId() != userId) throw NotSameUserException();
            session->UpdateCredentials(credentials);
        })
        .AsUnit();
}

Observable<User> UsersService::LinkWithFacebook(const FacebookLoginInfo& info) {
    const auto linked = client_.Link(session_->UserId(), ProviderLogin::Facebook(info));
    return UpdateSession(linked).DoOnError([session = session_](const Error& error) {
        // Just this error is announced as a link error. DoOnError does not swallow anything, so
        // the subscriber receives every error as well.
        if (!error.Is<IdentityAlreadyExists>()) return;
        session->LinkError({IdentityProviders::Facebook, error.Message()});
    });
}

Observable<User> UsersService::UnlinkFromFacebook(const std::string& facebookId) {
    return UpdateSession(client_.Unlink(session_->UserId(), {facebookId, IdentityProviders::Facebook}));
}

Observable<User> UsersService::UpdateSession(const Observable<User>& answer) const {
    // The session changes when an answer arrives. A failed request leaves it as it was.
    return answer.Do([session = session_](const User& user) { session->UpdateUser(user); });
}

Observable<std::string> UsersService::GetUserIdFromIdentity(const std::string& provider,
                                                            const std::string& providerUserId) const {
    // For these two providers the given id is returned as the user id without a request:
    // "opponents" with "u7" gives "u7", while "facebook" with "u7" asks the back-end.
    const bool isUserId =
        provider == IdentityProviders::Application || provider == IdentityProviders::RecentInteractions;
    return isUserId ? rx::Return(providerUserId) : client_.GetUserIdFromIdentity({providerUserId, provider});
}

}  // namespace velmora::backend
