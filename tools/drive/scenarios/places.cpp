/*
 * Tours the lobby, its lounge, the checkpoint, the match hall and an emergency, taking pictures
 * and checking what each view costs to draw. ShootNode turns one of the booth's camera nodes into
 * a spot, and Shoot puts a temporary camera there, takes the picture and gives the screen back to
 * the player's camera. The tours share the loaded scene, so their order matters: the lounge is
 * shot in the lobby that the menu tour returns to, and the doomed flight plays in the scene that
 * the checkpoint tour loaded. The last two build a stage of their own instead of loading a game
 * scene.
 */
#include "commerce/api/skins.h"
#include "drive/driver.h"
#include "drive/steps.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/scene_service/scene_service.h"
#include "round/environment/scenery_views.h"
#include "scenes/booth/layout.h"
#include "scenes/places/emergency.h"
#include "scenes/places/lounge.h"
#include "scenes/places/match_hall.h"
#include "scenes/places/terminal.h"

// A tour of the places with a camera of its own: every view is shot, and must keep to the budget of triangles.
namespace velmora::drive {
namespace {

namespace layout = scenes::layout;
namespace names = foundation::scene_names;

constexpr int TriangleBudget = 100'000;
// An index into layout::CameraNodes, read with at(), which throws if the table becomes too short
// for it.
constexpr int TakeOffNode = 5;

void Visit(Driver& driver, const char* scene) {
    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene);
    driver.WaitForScene(scene);
}

// The new camera takes its clip planes and layers from the player's, so the two differ only in
// place and field of view. Camera::Main() is asked before the tour camera exists, and the player's
// camera is switched back on at the end for the next call to find.
void Shoot(Driver& driver, std::string_view name, const layout::Spot& from, float fieldOfView) {
    const auto player = Camera::Main();
    player->SetEnabled(false);
    auto& camera = Object::Create("Tour camera").SetPose(from.ToPose()).Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClip = player->nearClip;
    camera.farClip = player->farClip;
    camera.layers = player->layers;
    // A frame has to run with the tour camera in place before its triangles are read.
    driver.Step();
    driver.Shot(name);
    const int triangles = RenderSystem::Get().LastFrame().triangles;
    fmt::print("{}: {} triangles\n", name, triangles);
    // The limit is strict: 99,999 triangles pass and 100,000 do not.
    driver.Expect(triangles < TriangleBudget, fmt::format("the view \"{}\" to keep to its triangles", name));
    camera.GetObject().Destroy();
    player->SetEnabled(true);
    driver.Step();
}

// A turn is a share of the node's clamp angle, not degrees. With a clamp of 30, {-1, 0.4f} takes
// 30 from the yaw and 12 from the pitch, so a positive y looks up. The binding copies the node,
// which leaves the shared table as it was.
void ShootNode(Driver& driver, std::string_view name, int index, Vec2 turn = {}) {
    auto [spot, fieldOfView, clampAngle, left, right] = layout::CameraNodes.at(index);
    spot.yaw += turn.x * clampAngle;
    spot.pitch -= turn.y * clampAngle;
    Shoot(driver, name, spot, fieldOfView);
}

void TourCheckpoint(Driver& driver) {
    Visit(driver, names::Main);
    driver.Wait(12s);
    for (int node = 0; node < int(layout::CameraNodes.size()); ++node) {
        ShootNode(driver, fmt::format("node-{}", node), node);
    }
    ShootNode(driver, "left", 0, {-1, 0.4f});
    ShootNode(driver, "right", 0, {1, 0.4f});
    ShootNode(driver, "up", 0, {0, 1});
    ShootNode(driver, "apron-left", TakeOffNode, {-1, 0});
    ShootNode(driver, "apron-right", TakeOffNode, {1, 0});
}

// Needs the scene from TourCheckpoint still loaded. The waits add up: the pictures come about 1.4,
// 4.2 and 5.5 seconds after the start, the Explode event follows the blast, and the squad is shot
// 4 seconds later.
void WatchTheDoomedFlight(Driver& driver) {
    const auto cues = round::EnvironmentProvider::EnvironmentEventSubject();
    cues.OnNext(round::EnvironmentEvent::FlyAboutToExplode);
    Scenes::FindComponent<round::ExplodingWindowsView>()->Explode();
    for (const auto& [name, wait] : {std::pair{"taxi", 1.4s}, {"lift-off", 2.8s}, {"blast", 1.3s}}) {
        driver.Wait(wait);
        ShootNode(driver, name, TakeOffNode);
    }
    cues.OnNext(round::EnvironmentEvent::Explode);
    driver.Wait(4s);
    ShootNode(driver, "squad", TakeOffNode);
}

void TourHauntedHall(Driver& driver) {
    // Saved before the visit, so that the skin is already chosen when the scene loads.
    commerce::SkinsProvider::GetSkinsRepository()->SaveCurrentSkin({"Zombie"});
    Visit(driver, names::MainSkineable);
    driver.Wait(12s);
    ShootNode(driver, "haunted", 0);
    ShootNode(driver, "haunted-right", 0, {1, 0.6f});
    ShootNode(driver, "haunted-apron", TakeOffNode);
}

void TourLounge(Driver& driver) {
    using namespace scenes::lounge;
    for (const auto& [name, view] : {std::pair{"lounge", MenuView},
                                     {"leaderboard", LeaderboardView},
                                     {"posters", PosterView},
                                     {"stands", StandsView}}) {
        Shoot(driver, name, view.spot, view.fieldOfView);
    }
    // These two views are given relative to the wardrobe. The position is turned by the wardrobe's
    // rotation before its position is added; the other way round would swing the wardrobe's own
    // offset too. The pair is taken by value because the loop changes it.
    for (auto [name, view] : {std::pair{"shelves", wardrobe::ShelvesView}, {"mirror", wardrobe::MirrorView}}) {
        view.spot.position = Wardrobe.position + Wardrobe.Rotation() * view.spot.position;
        view.spot.yaw += Wardrobe.yaw;
        Shoot(driver, name, view.spot, view.fieldOfView);
    }
}

/// Puts up a place by itself, with no game in it.
void Stage(Driver& driver, const Builder& build) {
    constexpr auto Name = "Stage";
    // The builder is held by reference and the load's subscription ends with this function, so the
    // scene has to be built within the wait below.
    Scenes::Register(Name, [&](Object& scene) {
        // Shoot switches off and copies Camera::Main(), so even a bare stage needs a camera.
        scene.AddChild("Camera").Add<Camera>();
        build(scene);
    });
    CompositeDisposable load;
    Scenes::Load(Name).Subscribe(load);
    driver.Wait(1s);
}

void TourMatchHall(Driver& driver) {
    Stage(driver, scenes::AddMatchHall);
    ShootNode(driver, "match", 0, {-1, 0.3f});
    Shoot(driver, "match-hall", {{0, 4, -3.5f}, 0, 12}, 60);
}

void TourEmergency(Driver& driver) {
    // Filled in while the stage is built and used after Stage returns, to switch the news room on
    // once the alarm has been shot.
    Ref<Object> studio;
    Stage(driver, [&](Object& scene) {
        scenes::AddCheckpointFittings(scene);
        const auto dressing = scenes::AddBombEnvironment(scene, scene);
        dressing.alarms.SetActive(true);
        dressing.weaponDrawer.SetTrigger("draw");
        for (const auto& civilian : dressing.civilians) civilian->SetTrigger("scared");
        studio = scenes::AddNewsRoom(scene).container;
    });
    ShootNode(driver, "alarm", 0);
    studio->SetActive(true);
    driver.Wait(1s);
    Shoot(driver, "news", {studio->ToWorld(layout::Eye)}, scenes::NewsRoom::FieldOfView);
}

/// The greeting over the play button, the panel of game modes, and the way back from a match that has not begun.
void TourLobbyMenu(Driver& driver) {
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Modes"); });
    driver.Wait(500ms);
    // Holds only for a player who has not played yet, so this tour comes before those that load a
    // game.
    driver.Expect(driver.Shows("Ready for your shift?") && !driver.Shows("That flight got away!"),
                  "the first-visit greeting");
    driver.Shot("greeting");
    driver.Tap("Modes");
    driver.Wait(500ms);
    driver.Shot("modes");
    for (const char* mode : {"Play classic", "Buy shop.zombie", "Bomb mode", "Match"})
        driver.Expect(driver.CanTap(mode), fmt::format("the mode button \"{}\"", mode));
    driver.Tap("Close modes");
    driver.Expect(!driver.CanTap("Play classic"), "the panel of modes to close");

    // A button takes one press a second.
    driver.Wait(1s);
    driver.Tap("Modes");
    driver.Tap("Match");
    driver.Tap("Back to lobby");
    driver.Wait(500ms);
    driver.Shot("leave-match");
    driver.Tap("Leave match no");
    // Refusing must close the question and also leave the match's scene loaded.
    driver.Expect(!driver.CanTap("Leave match yes") && Scenes::Find(names::Multiplayer), "to stay in the match");
    // Once seated, the way out is in the settings.
    driver.Wait(1s);
    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene(names::LobbyV2);
}

const Scenario Places("places", [](Driver& driver) {
    ReachLobby(driver);
    TourLobbyMenu(driver);
    TourLounge(driver);
    TourCheckpoint(driver);
    WatchTheDoomedFlight(driver);
    TourHauntedHall(driver);
    TourMatchHall(driver);
    TourEmergency(driver);
});

}  // namespace
}  // namespace velmora::drive
