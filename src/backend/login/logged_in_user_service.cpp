#include "app_services/api/event_tagger.h"
#include "backend/api/user_login.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/platform/process_wide.h"
#include "backend/users/profile_service.h"
#include "backend/users/users_service.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/device/secure_random.h"
#include "foundation/settings/application_settings.h"
#include "foundation/settings/environment.h"

namespace velmora::backend {
namespace {

using app_services::VREventTaggerProvider;

constexpr std::string_view MigratedKey = "IsAMigratedUser";
constexpr std::size_t IdentifierSuffixDigits = 5;
constexpr std::size_t PasswordBytes = 32;

UserCredential CredentialOf(const User& user) {
    return {user.id, user.profile.name.value_or(""), ConvertUserIdToAppUserId(user.id)};
}

void MarkAsMigrated() {
    Preferences::SetString(MigratedKey, "true");
    Preferences::Save();
}

std::string MailDomain() { return "@" + foundation::NimbelApplicationSettings::GetString("PLAYER_EMAIL_DOMAIN"); }

bool HasNicknameLogin(const User& user) {
    const auto email = user.GetIdentityFor(IdentityProviders::Email);
    return email && email->id.ends_with(MailDomain());
}

Task<> EstablishSession() {
    const auto users = PlatformServicesProvider::UserService();
    if (!users->Session().HasUser()) {
        co_await users->CreateNewUser();
        MarkAsMigrated();
    } else if (HasNicknameLogin(users->Session().RequireUser())) {
        // No earlier version made this account, so preferences that were lost must not cost the player it.
        MarkAsMigrated();
    } else if (!PlatformLoggedInUserService::IsAMigratedUser()) {
        co_await users->CreateNewUser({}, true);
        if (const auto hub = VREventTaggerProvider::GetEventTagger()) {
            hub->TagEvent(app_services::EventCategories::Conversion, "user_was_migrated");
        }
    }
}

/// The credential itself is always made from the session, so it cannot outlive a logout. What is remembered is only
/// that this run's session has been looked at.
struct SessionSetUp {
    bool isDone = false;
    /// Requests that overlap wait for the same guest.
    Observable<Unit> pending = rx::FromTask(EstablishSession).Do([this] { isDone = true; }).Share();
};

/// Nobody ever types either: the tokens keep the session, so the password is not even stored.
Observable<User> LogInWithNewIdentity(const std::string& nickname) {
    const auto identifier = fmt::format("{}_{}{}", text::Replace(text::ToLower(nickname), " ", ""),
                                        SecureRandom::Guid().substr(0, IdentifierSuffixDigits), MailDomain());
    const auto users = PlatformServicesProvider::UserService();
    const auto login = users->LoginWithEmailCredentials(identifier, text::ToUpper(SecureRandom::Hex(PasswordBytes)));
    const auto asNewGuest = users->CreateNewUser({}, true).ContinueWith([login] { return login; });

    return users->CheckUserExists(identifier)
        .ContinueWith([login] { return login; })
        .CatchOnly<InvalidUserException>([asNewGuest] { return asNewGuest; });
}

Task<> LogInWithNickname(std::string nickname) {
    const auto session = SessionManager::Default();
    if (session->IsNotAuthenticated()) co_await LogInWithNewIdentity(nickname);
    ProcessWide<SessionSetUp>::Get()->isDone = true;
    if (const auto hub = VREventTaggerProvider::GetEventTagger()) hub->SetUserId(session->UserId());

    const Profile profile{.name = nickname};
    co_await PlatformServicesProvider::ProfileService()->UpdateProfile(session->UserId(), profile);
    User user = session->RequireUser();
    user.profile = profile;
    session->SetExistingUser(user);
    MarkAsMigrated();
}

}  // namespace

std::string UserCredential::GetUserAppId() const {
    return foundation::CurrentPlatform::IsMobile() ? userId : std::to_string(appUserId);
}

std::uint64_t ConvertUserIdToAppUserId(std::string_view userId) {
    if (const auto number = text::Parse<std::uint64_t>(userId); number && !userId.starts_with('0')) return *number;

    constexpr char32_t FirstPaired = 0x10000;
    constexpr char32_t SurrogateBases = 0xD800 + 0xDC00;
    constexpr char32_t LowSurrogates = 0x400;
    std::uint64_t sum = 0;
    for (const char32_t character : text::Decode(userId)) {
        const char32_t offset = character - FirstPaired;
        sum += character < FirstPaired ? character : SurrogateBases + offset / LowSurrogates + offset % LowSurrogates;
    }
    return sum;
}

Observable<UserCredential> PlatformLoggedInUserService::GetUserCredential() {
    const auto ready = rx::Defer([] {
        const auto setUp = ProcessWide<SessionSetUp>::Get();
        return setUp->isDone ? rx::Return() : setUp->pending;
    });
    return ready.SelectMany([] { return SessionManager::Default()->Resume(); }).Select(CredentialOf);
}

Observable<std::string> PlatformLoggedInUserService::GetOtherUserImageUrl(std::uint64_t) {
    return rx::Return<std::string>("Not available in Editor");
}

Observable<Unit> PlatformLoggedInUserService::LogInWithCustomEmailCredential(std::string nickname) {
    return rx::FromTask([nickname] { return LogInWithNickname(nickname); });
}

bool PlatformLoggedInUserService::IsAMigratedUser() {
    const auto stored = text::ToLower(text::Trim(Preferences::GetString(MigratedKey, "false")));
    if (stored != "true" && stored != "false") throw FormatException("IsAMigratedUser is neither true nor false");
    return stored == "true";
}

bool PlatformLoggedInUserService::HasLoggedIn() {
    const auto session = SessionManager::Default();
    return session->IsAuthenticated() && session->RequireUser().profile.name;
}

}  // namespace velmora::backend
