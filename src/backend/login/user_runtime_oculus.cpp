#include "backend/login/user_runtime_oculus.h"

#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/users/users_service.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/protected_storage.h"
#include "engine/device/secure_random.h"

namespace velmora::backend {
namespace {

constexpr auto MailDomain = "@headset.vantrel.invalid";
constexpr auto OlderMailDomain = "@headset-players.vantrel.invalid";
constexpr std::size_t PasswordBytes = 32;

/// Drawn once and kept, since the identifier is public and must not give the password away.
std::string PasswordFor(const std::string& identifier) {
    const auto key = "Velmora.Platform.HeadsetPassword." + identifier;
    if (!ProtectedStorage::Get(key)) ProtectedStorage::Set(key, text::ToUpper(SecureRandom::Hex(PasswordBytes)));
    return *ProtectedStorage::Get(key);
}

bool IsMismatch(const Error& error) {
    const auto* refusal = error.As<HttpWebResponseError>();
    return refusal && refusal->StatusCodeIs(HttpStatusCode::BadRequest) && text::Contains(refusal->what(), "Mismatch");
}

Observable<User> LogInByEmail(const std::shared_ptr<UsersService>& users, const std::string& identifier) {
    const auto password = PasswordFor(identifier);
    return users->LoginWithEmailCredentials(identifier + MailDomain, password).Catch([=](const Error& error) {
        Log::Error("{}", error.ToString());
        return IsMismatch(error) ? users->LoginWithEmailCredentials(identifier + OlderMailDomain, password)
                                 : rx::Return(User::ToBeLoggedUser(identifier));
    });
}

Task<> LogIn() {
    Log::Info("[UserRuntime] Initialize UserRuntime");
    const auto users = PlatformServicesProvider::UserService();
    const auto identifier = (co_await UserLoginProvider::LoggedInUserService()->GetUserCredential()).GetUserAppId();

    const bool isSessionUser = users->Session().UserId() == identifier;
    if (isSessionUser) Log::Info("Set Existing To Be Logged User {}", identifier);
    if (isSessionUser || co_await users->CheckUserExists(identifier)) {
        co_await users->SetExistingToBeLoggedUser(identifier);
    } else {
        co_await users->CreateNewUser(identifier, true);
        Log::Info("User created {}", identifier);
    }
    co_await LogInByEmail(users, identifier);
}

}  // namespace

Observable<Unit> UserRuntimeOculus::Initialize() {
    return rx::FromTask(LogIn).Catch([](const Error& error) {
        Log::Error("{}", error.ToString());
        return rx::Return();
    });
}

}  // namespace velmora::backend
