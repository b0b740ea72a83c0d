/*
 * Chooses among three ways into the game. Without a stored nickname, SignIn shows the login screen
 * and waits for the player. With one, Login counts the session and then either resumes the
 * existing login or logs in again by nickname. Initialize wraps the chosen task in an observable,
 * so its end or its error is what the start-up sees.
 */
#include "foundation/login/user_runtime.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_tagger.h"

namespace velmora::foundation {
namespace {

using backend::PlatformLoggedInUserService;
using backend::UserLoginProvider;

constexpr auto ReLoginDelay = 1s;

Observable<backend::UserCredential> Credential() {
    return UserLoginProvider::LoggedInUserService()->GetUserCredential();
}

/// Sent on its own: the start-up does not wait for it.
void ReportUserName(Owner& owner) {
    Credential().Subscribe(owner, [](const backend::UserCredential& credential) {
        app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty("user_name", credential.displayName);
    });
}

Task<> ResumeLogIn() {
    const auto credential = co_await Credential();
    // The tagger may be null, in which case the user id is simply not set.
    if (const auto hub = app_services::VREventTaggerProvider::GetEventTagger()) hub->SetUserId(credential.userId);
}

Task<> ReLogin(Ref<UserRuntime> self, std::string nickname) {
    co_await rx::Timer(ReLoginDelay);
    try {
        co_await UserLoginProvider::LoggedInUserService()->LogInWithCustomEmailCredential(nickname);
    } catch (...) {
        const auto error = Error::Current();
        Log::Error("{}= {}", error.ToString(), error.Message());
        // Passed on after logging, so that a failed login fails Initialize too and the user name
        // is not reported.
        throw;
    }
    ReportUserName(*self);
    Log::Warning("ReLogin");
}

// Not a coroutine itself: the session is updated as soon as it is called, before any login is
// tried, so a login that then fails has still been counted.
Task<> Login(Ref<UserRuntime> self, std::string nickname) {
    const auto sessions = UserLoginProvider::UserSessionRepository();
    sessions->SetIsNewUser(false);
    sessions->IncrementSessionCount();

    // Both conditions are needed: a migrated user who has not logged in yet goes through ReLogin.
    const bool canResume = PlatformLoggedInUserService::IsAMigratedUser() && PlatformLoggedInUserService::HasLoggedIn();
    return canResume ? ResumeLogIn() : ReLogin(std::move(self), std::move(nickname));
}

}  // namespace

Observable<Unit> UserRuntime::Initialize() {
    return rx::FromTask([self = Ref(*this)] {
        const auto nickname = UserLoginProvider::UserLoginService()->GetNickname();
        return nickname ? Login(self, *nickname) : self->SignIn();
    });
}

Task<> UserRuntime::SignIn() {
    // The local copy makes sure that the screen hidden after the wait is the one that was shown.
    const auto screen = loginScreenView;
    screen->Show();
    co_await screen->OnLogin().First();
    screen->Hide();
    ReportUserName(*this);
    // Set only after the login came through, so leaving the screen unanswered does not mark the
    // user as new.
    UserLoginProvider::UserSessionRepository()->SetIsNewUser(true);
}

}  // namespace velmora::foundation
