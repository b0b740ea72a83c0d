#pragma once

#include "foundation/runtime/runtime.h"
#include "waves/api/character_theme.h"

namespace velmora::waves {

/// The start-up step that reads and checks the character themes.
class ConfigAvatarRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Observable<Unit> Initialize() override {
        return rx::Return().Do([] { CharacterProvider::CharacterThemeRepository(); });
    }
};

}  // namespace velmora::waves
