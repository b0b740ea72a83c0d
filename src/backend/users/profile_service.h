#pragma once

#include "backend/platform/platform_services.h"
#include "backend/users/user.h"

namespace velmora::backend {

class ProfileService {
public:
    explicit ProfileService(PlatformServices root) : root_(std::move(root)) {}

    /// Sends the name, which must be present, and nothing else.
    Observable<Unit> UpdateProfile(const std::string& userId, const Profile& profile) const;

private:
    PlatformServices root_;
};

}  // namespace velmora::backend
