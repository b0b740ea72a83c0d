#include "drive/steps.h"

#include "foundation/scene_service/scene_service.h"

namespace velmora::drive {

void ReachLobby(Driver& driver) { driver.WaitForScene(foundation::scene_names::Lobby); }

}  // namespace velmora::drive
