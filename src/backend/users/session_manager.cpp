#include "backend/users/session_manager.h"

#include "backend/platform/process_wide.h"

namespace velmora::backend {

std::shared_ptr<SessionManager> SessionManager::Default() { return ProcessWide<SessionManager>::Get(); }

const User& SessionManager::RequireUser() const {
    if (!HasUser()) throw UserNotFoundException();
    return *CurrentUser();
}

Observable<User> SessionManager::Resume() const {
    return rx::Defer(
        [self = shared_from_this()] { return self->HasUser() ? rx::Return(self->RequireUser()) : rx::Empty<User>(); });
}

Disposable SessionManager::AddOnBeforeLogoutCallback(Owner& owner, BeforeLogoutCallback callback) {
    std::erase_if(beforeLogout_, [](const auto& entry) { return entry.first.IsDisposed(); });
    const Disposable registration([] {});
    beforeLogout_.emplace_back(registration, std::move(callback));
    owner.Own(registration);
    return registration;
}

void SessionManager::SetNewUser(const User& user) {
    events.onUserCreated.OnNext({user});
    ReplaceUser(user);
}

void SessionManager::UpdateUser(User user) {
    if (user.id != UserId()) throw NotSameUserException();
    ReplaceUser(std::move(user));
}

void SessionManager::LoggingIn(const Identity& identity) {
    events.onLoggingIn.OnNext();
    events.onAuthenticating.OnNext({CurrentUser(), identity});
}

void SessionManager::Login(const User& user, const Identity& identity) {
    ReplaceUser(user);
    events.onLogin.OnNext(user);
    events.onAuthenticated.OnNext({user, identity});
}

void SessionManager::LoggedInWithErrors(const Identity& identity, const Error& error) {
    events.onLoggedInWithErrors.OnNext({{CurrentUser(), identity}, error});
}

void SessionManager::LoginError(const Error& error, const Identity& identity) {
    events.onLoginError.OnNext(error);
    events.onAuthenticationError.OnNext({error.Message(), CurrentUser(), identity});
}

Observable<Unit> SessionManager::LoggingOut() const {
    return rx::Defer([self = shared_from_this()] {
        const User leaving = self->RequireUser();
        self->events.onBeforeLogout.OnNext(leaving);

        auto chain = rx::Return();
        for (const auto& [registration, callback] : std::vector(self->beforeLogout_)) {
            if (!registration.IsDisposed()) chain = chain.SelectMany([next = callback(leaving)] { return next; });
        }
        return chain;
    });
}

void SessionManager::Logout(const User& newUser) {
    repository_.PutPreviousUser(RequireUser());
    ReplaceUser(newUser);
    events.onLogout.OnNext(newUser);
}

void SessionManager::ReLogin(const User& user) {
    ReplaceUser(user);
    events.onReLogin.OnNext({user});
}

}  // namespace velmora::backend
