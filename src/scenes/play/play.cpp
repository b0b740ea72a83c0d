#include "scenes/play/play.h"

#include "foundation/scene_service/scene_service.h"
#include "scenes/booth/layout.h"
#include "scenes/player/player_rig.h"
#include "scenes/round/round.h"
#include "waves/state/set_game_mode_on_awake.h"

namespace velmora::scenes {
namespace {

using waves::GameMode;

/// All that single play has in every mode.
Object& AddCheckpoint(Object& scene, GameMode mode) {
    scene.AddChild("GameMode").Add<waves::SetGameModeOnAwake>().gameMode = mode;

    auto& booth = scene.AddChild("Booth", layout::SeatOrigins[0]);
    AddPlayerRig(booth);
    AddRound(booth, mode == GameMode::Sentrova ? Bombs::With : Bombs::Without);
    return booth;
}

}  // namespace

void BuildMain(Object& scene) { AddCheckpoint(scene, GameMode::Classic); }

void BuildMainSkineable(Object& scene) {
    AddCheckpoint(scene, GameMode::Skinned);
    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->UnloadLoadingScene();
}

}  // namespace velmora::scenes
