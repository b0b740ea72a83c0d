#include "foundation/headset/headset_users.h"

#include <limits>

#include "engine/core/random.h"

namespace velmora::foundation {

using backend::UserCredential;

Observable<UserCredential> OculusLoggedInUserService::GetUserCredential() {
    return platform_->OculusInitialized().Take(1).Select([user = UserWrapper()] {
        return UserCredential{
            .userId = user.GetUserId(), .appUserId = user.GetAppUserId(), .imageUrl = user.GetImageUrl()};
    });
}

FakeLoggedInUserService::FakeLoggedInUserService() : id_(Random::Range(1, std::numeric_limits<int>::max())) {}

Observable<UserCredential> FakeLoggedInUserService::GetUserCredential() {
    return rx::Return(UserCredential{fmt::format("EditorUserId{0}", id_), fmt::format("EditorDisplayName {0}", id_),
                                     std::uint64_t(id_), "Fake User Url"});
}

Observable<std::string> FakeLoggedInUserService::GetOtherUserImageUrl(std::uint64_t) {
    return rx::Return<std::string>("Not available in Editor");
}

}  // namespace velmora::foundation
