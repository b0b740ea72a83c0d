/*
 * Adds the bomb's scenery, tools, voice and news to a checkpoint that already has its rig, HUD and
 * round controller. Each step builds objects, puts a view on them and fills in the view's
 * references. Most of the wiring ends there, but the radio's view is also handed to the round
 * controller. The cutter's builder stands apart from the rest and can be called with just a booth
 * and two hands.
 */
#include "scenes/play/bomb_mode.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "round/bomb/bomb_reactions.h"
#include "round/bomb/bomb_view.h"
#include "round/bomb/cable_cutter.h"
#include "round/screens/leaderboard_screen.h"
#include "round/states/game_state_controller.h"
#include "round/tutorial/tutorial_radio.h"
#include "scenes/booth/layout.h"
#include "scenes/places/emergency.h"
#include "scenes/round/boards.h"
#include "scenes/round/page.h"

namespace velmora::scenes {

using namespace round;
using foundation::AddSound;

namespace {

void AddReactions(const BombDressing& dressing) {
    // The view goes on the parent and is given the alarms as a separate object, so the alarms must
    // have a parent.
    dressing.alarms.Parent()->Add<BombActiveFeedbacksView>().alarms = dressing.alarms;
    auto& drawer = dressing.weaponDrawer.GetObject().Add<WeaponDrawerView>();
    drawer.animator = dressing.weaponDrawer;
    drawer.drawAudio = AddSound(drawer.GetObject(), "fx/drawer_open");
    for (const auto& civilian : dressing.civilians) civilian->GetObject().Add<CivilianView>().animator = civilian;
}

}  // namespace

Object& AddWireCutter(Object& booth, const Hand& leftHand, const Hand& rightHand) {
    auto& cutter = booth.AddChild("Wire cutter").SetLocalPose(layout::WireCutter.ToPose());
    cutter.AddTag(std::string(foundation::tags::CableCutter));
    // Kinematic, so gravity and collisions do not move the cutter from its place on the desk.
    cutter.Add<RigidBody>(0.3f).SetKinematic(true);
    auto& view = cutter.Add<CableCutterView>();
    view.interactable = cutter.Add<GrabInteractable>();
    view.leftInput = InputAction(leftHand.trigger);
    view.rightInput = InputAction(rightHand.trigger);
    view.upperPart = cutter.AddChild("Upper").With(Model("things/cutter/upper"));
    view.lowerPart = cutter.AddChild("Lower").With(Model("things/cutter/lower"));
    // The halves turn in opposite directions from the middle: at 16 and -16 degrees, the open jaws
    // stand 32 degrees apart.
    view.defaultUpperPartLocalEulerAngles = {0, WireCutterJawOpenYaw, 0};
    view.defaultLowerPartLocalEulerAngles = {0, -WireCutterJawOpenYaw, 0};
    view.jawOffset = {0, 0.014f, 0.05f};
    view.closeAudioResource = AddSound(cutter, "fx/cutter_close");
    cutter.Add<BoxCollider>(Vec3(0.05f, 0.03f, 0.26f), Vec3(0, 0.014f, -0.04f));
    // The trigger shares jawOffset with the view, so the point that detects contact stays at the
    // jaws if the offset changes. It reports overlaps without pushing, and lies within the solid
    // box, which runs from -0.17 to 0.09 along z.
    cutter.Add<SphereCollider>(0.015f, view.jawOffset).AsTrigger();
    return cutter;
}

namespace {

void AddRadio(Object& booth, GameStateController& round) {
    auto& radio =
        booth.AddChild("Tutorial radio").SetLocalPose(layout::TutorialRadio.ToPose()).With(Model("items/radio"));
    auto& view = radio.Add<FTUERadioView>();
    view.radioAudioSource = foundation::AddSoundSource(radio, {.positional = false});
    // Adds the common prefix: "step1" becomes the clip "tutorial/bomb_step1".
    const auto line = [](std::string_view name) { return SoundLibrary::Clip(fmt::format("tutorial/bomb_{}", name)); };
    view.sentrovaIntroduction = line("introduction");
    view.sentrovaStep1Instruction = line("step1");
    view.sentrovaBombInstruction = line("instructions");
    view.sentrovaBombDefused = line("defused");
    view.sentrovaBombExploded = line("exploded");
    view.sentrovaTerroristInstruction = line("terrorist");
    view.sentrovaJustFood = line("just_food");
    view.sentrovaFinal = line("final");
    round.radioView = view;
}

void AddNews(Object& scene, const PlayerRig& rig, const Hud& hud) {
    const NewsRoom room = AddNewsRoom(scene);
    auto& view = room.container.Parent()->Add<GameOverSpaceView>();
    view.playerTransform = rig.root;
    view.playerTargetTransform = room.playerTarget;
    view.container = room.container;
    // Taken from the recording itself, so a longer or shorter narration changes the duration with
    // it.
    view.newsDuration = room.narration.Length();
    view.screen1 = room.screen1;
    view.screen2 = room.screen2;
    view.animator = room.animator;
    // The rotator is looked up on the rig's root, so the rig must be fully built before the news
    // is added.
    view.cameraDrivers = {Ref<Component>(rig.cinematics), rig.root.Get<mobile::CameraRotator>()};
    // The coins and the backpack serve the checkpoint; only the settings stay, to leave by.
    view.playerControls = {rig.waveControls, hud.corner.GetObject()};
    view.playerCamera = rig.camera.GetObject();
    view.cameraPose = {layout::Eye, {}};

    // The board hangs from the container, so it is shown, hidden and moved together with the
    // studio.
    auto& canvas = AddBoardCanvas(room.container, "Leaderboard", NewsRoom::Leaderboard, ResultBoardUnits.y);
    view.leaderboard = AddLeaderboardPage(canvas, Bombs::With);
}

}  // namespace

void AddBombMode(Object& scene, Object& booth, const PlayerRig& rig, const Hud& hud, GameStateController& round) {
    // The dressing is a temporary that ends with this statement; AddReactions passes its contents
    // on to the views and keeps no reference to it.
    AddReactions(AddBombEnvironment(scene, booth));
    // The secondary hand goes in as the left and the primary as the right. Swapping them would tie
    // each trigger to the other hand's input.
    AddWireCutter(booth, *rig.secondaryHand.handInteractor, *rig.primaryHand.handInteractor);
    AddRadio(booth, round);
    AddNews(scene, rig, hud);
}

}  // namespace velmora::scenes
