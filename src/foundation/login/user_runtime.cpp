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

Task<> ReportUserName() {
    const auto credential = co_await Credential();
    app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty("user_name", credential.displayName);
}

Task<> ResumeLogIn() {
    const auto credential = co_await Credential();
    if (const auto hub = app_services::VREventTaggerProvider::GetEventTagger()) hub->SetUserId(credential.userId);
}

Task<> ReLogin(std::string nickname) {
    co_await rx::Timer(ReLoginDelay);
    try {
        co_await UserLoginProvider::LoggedInUserService()->LogInWithCustomEmailCredential(nickname);
    } catch (...) {
        const auto error = Error::Current();
        Log::Error("{}= {}", error.ToString(), error.Message());
        throw;
    }
    co_await ReportUserName();
    Log::Warning("ReLogin");
}

Task<> Login(std::string nickname) {
    const auto sessions = UserLoginProvider::UserSessionRepository();
    sessions->SetIsNewUser(false);
    sessions->IncrementSessionCount();

    const bool canResume = PlatformLoggedInUserService::IsAMigratedUser() && PlatformLoggedInUserService::HasLoggedIn();
    return canResume ? ResumeLogIn() : ReLogin(std::move(nickname));
}

}  // namespace

Observable<Unit> UserRuntime::Initialize() {
    return rx::FromTask([self = Ref(*this)] {
        const auto nickname = UserLoginProvider::UserLoginService()->GetNickname();
        return nickname ? Login(*nickname) : self->SignIn();
    });
}

Task<> UserRuntime::SignIn() {
    const auto screen = loginScreenView;
    screen->Show();
    co_await screen->OnLogin().First();
    screen->Hide();
    co_await ReportUserName();
    UserLoginProvider::UserSessionRepository()->SetIsNewUser(true);
}

}  // namespace velmora::foundation
