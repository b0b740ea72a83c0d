/*
 * Builds single play's terminal from fittings shared by all environments and from environments
 * that are scenes of their own. The skin view holds a map from skin to scene name, and
 * registration ties the same names to builders, so a name must be registered by the time its scene
 * is loaded.
 */
#include "scenes/places/terminal.h"

#include "commerce/skins/skin_views.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "round/environment/scenery_views.h"
#include "scenes/places/apron.h"
#include "scenes/places/booth.h"
#include "scenes/places/hall.h"
#include "scenes/places/props.h"
#include "scenes/round/round.h"

namespace velmora::scenes {
namespace {

using commerce::SkinsProvider;

constexpr auto ClassicEnvironment = "ClassicEnvironment";
constexpr auto ZombieEnvironment = "ZombieEnvironment";
constexpr auto ZombieSkin = "Zombie";

// The animators returned by AddWaitingAreas are dropped here, as this builder has no caller that
// takes them.
void BuildZombieEnvironment(Object& scene) {
    AddHall(scene, Decor::Haunted());
    AddWaitingAreas(scene, Decor::Haunted());
    AddBackdrop(scene, "haunted/bats", {{0, 5, 17}}).Add<ClipPlayer>("haunted/circle");
}

}  // namespace

round::ExplodingWindowsView& AddCheckpointFittings(Object& booth) {
    AddFloorCollider(booth);
    // Single play has one booth, so its hinge can be made to swing at once; a match keeps its
    // hinges until the player's seat is known.
    MakeDetentionDoorSwing(AddBoothFittings(booth), layout::DoorOpenYaw);
    AddProp(booth, "booth/picture_screen", layout::ProgressionBoard.spot);
    MakePlaneFly(AddPlaneAtGate(booth));
    AddSquad(booth);
    return AddWindows(booth);
}

std::vector<Ref<Animator>> AddClassicEnvironment(Object& scene) {
    AddHall(scene, Decor::Morning());
    AddProp(scene, "terminal/plants");
    return AddWaitingAreas(scene, Decor::Morning());
}

void AddSkinEnvironment(Object& scene) {
    scene.AddChild("Environment").Add<commerce::SkinEnvironmentView>().environments = {
        {SkinsProvider::DefaultSkin(), ClassicEnvironment},
        {SkinsProvider::Find(ZombieSkin), ZombieEnvironment},
    };

    // These props belong to this scene, not to the zombie environment. The cobwebs are their
    // child, so removing the props takes both.
    auto& haunting = AddProp(scene, "haunted/props");
    AddBackdrop(haunting, "haunted/cobwebs");
    haunting.Add<commerce::DestroyNotSkinView>().skin = SkinsProvider::Find(ZombieSkin);
}

void RegisterEnvironmentScenes() {
    Scenes::Register(ClassicEnvironment, AddClassicEnvironment);
    Scenes::Register(ZombieEnvironment, BuildZombieEnvironment);
}

}  // namespace velmora::scenes
