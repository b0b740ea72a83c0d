#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::commerce {

/// Fetches the player's coins at start-up. A failure is logged, and the game starts without them.
class UserResourceRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::commerce
