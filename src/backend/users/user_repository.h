#pragma once

#include "backend/users/user.h"

namespace velmora::backend {

/// Keeps the session user and the one before the last logout from run to run, in protected storage.
class PlayerPrefsUserRepository {
public:
    static constexpr std::string_view UserPlayerPrefsKey = "Velmora.Platform.User";
    static constexpr std::string_view PreviousUserPlayerPrefsKey = "Velmora.Platform.PreviousUser";

    const std::optional<User>& Get() const { return user_; }
    const std::optional<User>& GetPreviousUser() const { return previousUser_; }
    void Put(User user) { Write(UserPlayerPrefsKey, user_.emplace(std::move(user))); }
    void PutPreviousUser(User user) { Write(PreviousUserPlayerPrefsKey, previousUser_.emplace(std::move(user))); }

private:
    static std::optional<User> Read(std::string_view key);
    static void Write(std::string_view key, const User& user);

    std::optional<User> user_ = Read(UserPlayerPrefsKey);
    std::optional<User> previousUser_ = Read(PreviousUserPlayerPrefsKey);
};

}  // namespace velmora::backend
