#pragma once

#include "backend/api/user_login.h"
#include "foundation/headset/oculus_platform.h"

namespace velmora::foundation {

/// The player as the headset platform knows him. It has an answer only once the platform is ready.
class OculusLoggedInUserService final : public backend::ILoggedInUserService {
public:
    explicit OculusLoggedInUserService(std::shared_ptr<IOculusPlatformService> platform)
        : platform_(std::move(platform)) {}

    Observable<backend::UserCredential> GetUserCredential() override;
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return rx::Never<std::string>(); }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return rx::Return(); }

private:
    std::shared_ptr<IOculusPlatformService> platform_;
};

/// A made-up player, for working without a platform or a back-end. He is drawn once and kept for later runs.
class FakeLoggedInUserService final : public backend::ILoggedInUserService {
public:
    FakeLoggedInUserService();

    Observable<backend::UserCredential> GetUserCredential() override;
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override;
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return rx::Return(); }

private:
    std::uint32_t id_;
};

}  // namespace velmora::foundation
