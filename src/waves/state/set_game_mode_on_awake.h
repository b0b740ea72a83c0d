#pragma once

#include "engine/scene/component.h"
#include "waves/api/waves_provider.h"

namespace velmora::waves {

/// Makes its mode the current one when its scene is created.
class SetGameModeOnAwake final : public Component {
public:
    GameMode gameMode = GameMode::Classic;

private:
    void OnCreated() override { WavesProvider::GameModeRepository()->SetCurrentGameMode(gameMode); }
};

}  // namespace velmora::waves
