#pragma once

#include <string>

#include "commerce/api/skins.h"
#include "waves/api/game_mode.h"

// The ways from the lobby into a game and back.
namespace velmora::multiplayer {

/// Makes the mode and the skin current, and loads the mode's scene. Without a skin, the default one.
void LoadGameplay(waves::GameMode gameMode, commerce::SkinPtr skin = nullptr);

/// Loads a scene by name, and leaves the skin as it is.
void LoadGameScene(const std::string& sceneName, bool loadAdditive, waves::GameMode gameMode);

/// Starts the current mode over.
void ReloadGameplay();

void LoadLobbyScene();

}  // namespace velmora::multiplayer
