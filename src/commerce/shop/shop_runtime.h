#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::commerce {

/// Fetches the catalogue, and a few seconds later the player's resources once more. Without a catalogue the game
/// goes on, and sells nothing.
class ShopRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::commerce
