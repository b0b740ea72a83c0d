#include "backend/users/profile_service.h"

#include "backend/users/user_errors.h"

namespace velmora::backend {

Observable<Unit> ProfileService::UpdateProfile(const std::string& userId, const Profile& profile) const {
    const auto answer = rx::Defer([root = root_, userId, profile] {
        return root.Request(HttpMethod::Put, "/games/:gameId/users/:userId/profile", userId)
            .Send(JsonObject::Create().Add("name", profile.name));
    });
    return ThrowOn(answer.AsUnit(), {{HttpStatusCode::Unauthorized, UnauthorizedException()},
                                     {HttpStatusCode::Gone, InvalidUserException(userId)}});
}

}  // namespace velmora::backend
