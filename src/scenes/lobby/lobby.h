#pragma once

#include "engine/scene/object.h"

namespace velmora::scenes {

/// "LobbyV2": where a game starts.
void BuildLobby(Object& scene);

}  // namespace velmora::scenes
