#pragma once

#include "foundation/runtime/runtime.h"

namespace velmora::app_services {

/// Loads English at once, and the player's language when the remote toggles are known.
class TranslationsRuntime final : public foundation::VRRuntimeBehaviour {
public:
    static constexpr auto DefaultLanguage = "en";

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::app_services
