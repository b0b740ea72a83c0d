#pragma once

#include "commerce/api/player_avatars.h"
#include "foundation/runtime/runtime.h"

namespace velmora::commerce {

/// Restores the avatar that the player chose, and keeps analytics told which avatars he has.
class PlayerAvatarRuntime final : public foundation::VRRuntimeBehaviour {
public:
    std::shared_ptr<const PlayerAvatarList> avatars;

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::commerce
