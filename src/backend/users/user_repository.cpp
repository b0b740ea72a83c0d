/*
 * Loads and saves user records as JSON in protected storage, where a record that cannot be used
 * counts as no user.
 */
#include "backend/users/user_repository.h"

#include "backend/json/json_object.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"

namespace velmora::backend {
namespace {

/// Earlier versions kept the record, tokens and all, among the plain preferences.
void MoveOutOfPreferences(std::string_view key) {
    if (!Preferences::HasKey(key)) return;
    // A protected record wins over the one in the preferences. The copy is made before the delete,
    // so a throw in Set leaves the old record in place.
    if (!ProtectedStorage::Get(key)) ProtectedStorage::Set(key, Preferences::GetString(key));
    Preferences::DeleteKey(key);
}

}  // namespace

std::optional<User> PlayerPrefsUserRepository::Read(std::string_view key) {
    MoveOutOfPreferences(key);
    const auto stored = ProtectedStorage::Get(key);
    if (!stored) return std::nullopt;

    try {
        const auto user = JsonObject::FromJson<User>(*stored);
        // Parsing alone does not check the tokens. Of throws when one is empty, and the handler
        // below then treats the record as damaged.
        return user.WithCredentials(Credentials::Of(user.credentials.accessToken, user.credentials.refreshToken));
    } catch (const Exception&) {
        // The parser's own message could quote a token.
        Log::Warning("The stored record {} is unreadable and was set aside", key);
        // Copied before the delete, so the text is not lost in between. A later damaged record
        // under the same key overwrites this copy.
        ProtectedStorage::Set(fmt::format("{}.damaged", key), *stored);
        ProtectedStorage::Delete(key);
        return std::nullopt;
    }
}

void PlayerPrefsUserRepository::Write(std::string_view key, const User& user) {
    ProtectedStorage::Set(key, ToJson(user).Dump());
}

}  // namespace velmora::backend
