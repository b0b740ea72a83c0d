/*
 * Maps each game mode to the name of its scene.
 */
#include "waves/api/game_mode.h"

#include "engine/core/error.h"
#include "foundation/scene_service/scene_service.h"

namespace velmora::waves {

std::string GetSceneName(GameMode gameMode) {
    using namespace foundation::scene_names;
    switch (gameMode) {
        case GameMode::Classic: return Main;
        case GameMode::Sentrova: return GameplaySentrova;
        case GameMode::Skinned: return MainSkineable;
        case GameMode::Multiplayer: return Multiplayer;
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    throw OutOfRangeException("gameMode");
}

}  // namespace velmora::waves
