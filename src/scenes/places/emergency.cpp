/*
 * Adds to the classic environment what a bomb scare needs, and builds a separate television studio
 * for the report on it. The alarms, the drawer's fire and the studio start inactive; activating
 * one of them sets off the looping effects and sounds below it. Both public functions return
 * references to the objects and animators they made, so that a caller can drive them without
 * searching the scene.
 */
#include "scenes/places/emergency.h"

#include "engine/animation/clip_player.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "foundation/audio/sounds.h"
#include "foundation/palette.h"
#include "round/environment/scenery_views.h"
#include "scenes/people/figure.h"
#include "scenes/places/hall.h"
#include "scenes/places/props.h"
#include "scenes/places/terminal.h"

namespace velmora::scenes {
namespace {

using foundation::AddSound;

/// On the sides of the detention room and of the tunnel, and over the result board.
constexpr layout::Spot Beacons[]{
    {{-1.7f, 2.3f, 3.95f}, 90, 90}, {{1.5f, 1.68f, 3.35f}, -90, 90}, {{-1.2f, 2.82f, 9.77f}}};
constexpr float SirenVolume = 0.45f;
// Far along +Z from the hall, so that neither place shows in the other.
constexpr Vec3 StudioOrigin{0, 0, 400};
// The mouth's layer in the figure controllers; it has to match their "NormalLipsync" layer.
constexpr int LipsyncLayer = 1;

Object& AddAlarms(Object& booth) {
    auto& alarms = booth.AddChild("Alarms").SetActive(false);
    // Each spot gets two things: the lamp, which hangs on the booth and is there at all times, and
    // its turning beams, which hang on the alarms and show only while those are active. The same
    // spot fits both because "Alarms" sits at the booth's origin.
    for (const auto& spot : Beacons) {
        AddProp(booth, "emergency/beacon", spot);
        AddBackdrop(AddAt(alarms, "Beacon", spot), "emergency/beams").Add<ClipPlayer>("emergency/spin");
    }
    alarms.AddChild("Glow", {0, 2.6f, 4.4f}).Add<Light>(palette::Red, 5).intensity = 0.7f;
    AddSound(alarms, "fx/alarm_loop", {.volume = SirenVolume, .playOnAwake = true, .positional = false});
    AddSound(alarms, "fx/crowd_gasp", {.playOnAwake = true, .positional = false});
    return alarms;
}

Animator& AddWeaponDrawer(Object& booth) {
    auto& locker = AddProp(booth, "emergency/locker", {{-0.95f, 0, 1.62f}, -15});
    // The names "Drawer" and "Fire" tell the two children of the locker apart; the animator that
    // is returned sits on the locker above them.
    AddProp(locker, "emergency/drawer").SetName("Drawer");

    auto& fire = AddAt(locker, "Fire", {{0, 1, 0}, 0, -90}).SetActive(false);
    fire.Add<ParticleSystem>(ParticleSettings{.rate = 40,
                                              .loops = true,
                                              .radius = 0.2f,
                                              .spread = 15,
                                              .speed = {0.5f, 1},
                                              .lifetime = {0.5f, 0.9f},
                                              .size = {0.15f, 0.3f},
                                              .colors = {palette::Yellow},
                                              .endColor = palette::Red});
    AddSound(fire, "fx/fire_loop", {.playOnAwake = true});
    return locker.Add<Animator>("emergency/weapon_drawer");
}

// One guard by the booth, turned 30 degrees from facing the officer. His view gets just the list
// of animators, with none for a post as AddSquad sets.
void AddSentry(Object& booth) {
    auto& post = AddAt(booth, "Sentry", {{1.3f, 0, 5.1f}, layout::FacingOfficer + 30});
    post.Add<round::EnvironmentView>().swatAnimators = {
        AddCharacter(post, "characters/special_forces", figure_controllers::SpecialForces).animator};
}

}  // namespace

BombDressing AddBombEnvironment(Object& scene, Object& booth) {
    auto civilians = AddClassicEnvironment(scene);
    // The others are only seen by turning away from the desk.
    civilians.emplace_back(
        AddBystander(booth, Decor::Morning(), {{{1.2f, 0, 8.5f}, 195}, figure_controllers::Civilian, 17}));
    AddSentry(booth);
    return {AddAlarms(booth), AddWeaponDrawer(booth), std::move(civilians)};
}

NewsRoom AddNewsRoom(Object& scene) {
    // The room itself stays active and only the studio below it is switched. The player's target
    // hangs on the room, so it is there before the studio is shown.
    auto& room = scene.AddChild("News room", StudioOrigin);
    auto& studio = AddBackdrop(room, "emergency/studio").SetActive(false);
    studio.Add<Daylight>(Lighting::Studio({}));
    AddLettering(studio, {{{0, 0.7f, 2.3f}}, {1.9f, 0.3f}}, "campaign", "places.news");

    const auto reader = AddCharacter(AddAt(studio, "Reader", {{0, 0, 3.2f}, layout::FacingOfficer}),
                                     "characters/news_reader", figure_controllers::NewsReader);
    // Gives the mouth's layer full weight, so that its movement shows on top of the body's.
    reader.animator->SetLayerWeight(LipsyncLayer, 1);
    auto& narration = AddSound(studio, "news/bomb", {.playOnAwake = true});

    constexpr Vec3 CurtainEdge{1.6f, layout::Eye.y, 1};
    AddBackdrop(studio, "emergency/curtain", {CurtainEdge}).SetName("RightCurtain");
    // Multiplying by (-1, 1, 1) mirrors the position to x -1.6, and the half turn makes the one
    // curtain model serve the other side.
    AddBackdrop(studio, "emergency/curtain", {CurtainEdge * Vec3(-1, 1, 1), 180}).SetName("LeftCurtain");

    // Both pictures share this spot, so no more than one should be active; the blast is the one
    // shown first. It mirrors the leaderboard, at x -1.85 and turned by -12.
    constexpr layout::Spot Picture{{1.85f, 1.95f, 3.9f}, 12};
    return {studio,
            room.AddChild("Player target"),
            AddBackdrop(studio, "emergency/picture_blast", Picture),
            AddBackdrop(studio, "emergency/picture_dismissal", Picture).SetActive(false),
            studio.Add<Animator>("emergency/news_room"),
            narration};
}

}  // namespace velmora::scenes
