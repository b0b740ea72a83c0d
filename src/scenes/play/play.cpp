/*
 * Builds the single-play scenes from one shared checkpoint. AddCheckpoint records the game mode,
 * then fills a booth with the player, passengers, tools, round and HUD, handing the references
 * that one step returns to the later steps that need them. The classic and skinned scenes drop the
 * resulting bundle and add their surroundings; the bomb mode uses it to attach itself to the same
 * booth, player, HUD and round.
 */
#include "scenes/play/play.h"

#include "round/environment/scenery_views.h"
#include "round/states/game_state_controller.h"
#include "scenes/booth/layout.h"
#include "scenes/hud/hud.h"
#include "scenes/items/inspection.h"
#include "scenes/passengers/passengers.h"
#include "scenes/places/terminal.h"
#include "scenes/play/bomb_mode.h"
#include "scenes/player/player_rig.h"
#include "scenes/player/touch_items.h"
#include "scenes/round/bingo_board.h"
#include "scenes/round/round.h"
#include "scenes/round/tooltips.h"
#include "scenes/shop/play_shop.h"
#include "waves/state/set_game_mode_on_awake.h"

namespace velmora::scenes {
namespace {

using waves::GameMode;

// The booth and the round are references into the scene, so a Checkpoint must not outlive it.
struct Checkpoint {
    Object& booth;
    PlayerRig rig;
    Hud hud;
    round::GameStateController& round;
};

/// All that single play has in every mode.
Checkpoint AddCheckpoint(Object& scene, GameMode mode) {
    scene.AddChild("GameMode").Add<waves::SetGameModeOnAwake>().gameMode = mode;

    auto& booth = scene.AddChild("Booth", layout::SeatOrigins[0]);
    const auto rig = AddPlayerRig(booth);
    const auto passengers = AddPassengers(booth);
    const auto tools = AddInspection(booth, rig.root);
    AddWandRest(booth, tools.wand);
    // The wand is passed twice, because it is also the tool of the intimidation hint.
    AddTutorialTooltips(booth, {.wand = tools.wand.grabInteractable,
                                .approveStamp = tools.approveStamp.grabInteractable,
                                .denyStamp = tools.denyStamp.grabInteractable,
                                .wantedPictures = passengers.wantedPictures,
                                .intimidationTool = tools.wand.grabInteractable});
    AddBingoBoard(booth, rig.camera);
    // The bombs are settled here, when the round is built: Sentrova gets them, while Classic and
    // Skinned take the other branch.
    auto& round = AddRound(booth, mode == GameMode::Sentrova ? Bombs::With : Bombs::Without);
    round.explodingWindowsView = AddCheckpointFittings(booth);

    const auto hud = AddHud(scene, rig, SettingsPlace::SinglePlay);
    // Needs both the HUD and the round's screen view, so it has to follow AddHud and AddRound.
    AddTutorialOverlay(scene, rig, hud, *round.screenView);
    AddPlayShop(scene, booth, rig, hud, tools);
    return {booth, rig, hud, round};
}

}  // namespace

void BuildMain(Object& scene) {
    AddCheckpoint(scene, GameMode::Classic);
    AddClassicEnvironment(scene);
}

void BuildMainSkineable(Object& scene) {
    AddCheckpoint(scene, GameMode::Skinned);
    AddSkinEnvironment(scene);
}

void BuildGameplaySentrova(Object& scene) {
    const Checkpoint checkpoint = AddCheckpoint(scene, GameMode::Sentrova);
    AddBombMode(scene, checkpoint.booth, checkpoint.rig, checkpoint.hud, checkpoint.round);
}

}  // namespace velmora::scenes
