#include "backend/api/user_login.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "foundation/locator/provider.h"

namespace velmora::backend {
namespace {

class StoredNickname final : public IUserLoginService {
public:
    std::optional<std::string> GetNickname() const override {
        return Preferences::HasKey(Key) ? std::optional(Preferences::GetString(Key)) : std::nullopt;
    }
    void SetNickname(const std::string& nickname) override { Preferences::SetString(Key, nickname); }

private:
    static constexpr std::string_view Key = "nickname";
};

class SessionCounter final : public IUserSessionRepository {
public:
    void SetIsNewUser(bool value) override {
        isNewUser_ = value;
        if (value) Preferences::SetInt(Key, 1);
    }
    void IncrementSessionCount() override {
        const int count = std::min(SessionCount(), std::numeric_limits<int>::max() - 1) + 1;
        Log::Info("Incrementing session count to {}", count);
        Preferences::SetInt(Key, count);
    }
    bool IsNewUser() const override { return isNewUser_; }
    int SessionCount() const override { return Preferences::GetInt(Key); }

private:
    static constexpr std::string_view Key = "SessionCount";

    bool isNewUser_ = false;
};

struct GetIsNewUserAction final : IGetIsNewUser {
    bool Execute() const override { return UserLoginProvider::UserSessionRepository()->IsNewUser(); }
};

struct GetSessionCountAction final : IGetSessionCount {
    int Execute() const override { return UserLoginProvider::UserSessionRepository()->SessionCount(); }
};

}  // namespace

std::shared_ptr<ILoggedInUserService> UserLoginProvider::LoggedInUserService() {
    return Provider::Service<ILoggedInUserService, PlatformLoggedInUserService>();
}

std::shared_ptr<IUserLoginService> UserLoginProvider::UserLoginService() {
    return Provider::Service<IUserLoginService, StoredNickname>("UserLoginProvider.IUserLoginService");
}

std::shared_ptr<IUserSessionRepository> UserLoginProvider::UserSessionRepository() {
    return Provider::Service<IUserSessionRepository, SessionCounter>();
}

std::shared_ptr<IGetIsNewUser> UserLoginProvider::GetIsNewUser() {
    return Provider::Service<IGetIsNewUser, GetIsNewUserAction>("UserLoginProvider.IGetIsNewUser");
}

std::shared_ptr<IGetSessionCount> UserLoginProvider::GetSessionCount() {
    return Provider::Service<IGetSessionCount, GetSessionCountAction>("UserLoginProvider.IGetSessionCount");
}

}  // namespace velmora::backend
