#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::mobile {

/// Sets the display up for the touch edition.
class MobileSetUpRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override;
};

}  // namespace velmora::mobile
