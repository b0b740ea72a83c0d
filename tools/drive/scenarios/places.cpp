#include "drive/driver.h"
#include "drive/steps.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/scene_service/scene_service.h"
#include "scenes/booth/layout.h"

// A tour of the places with a camera of its own: every view is shot, and must keep to the budget of triangles.
namespace velmora::drive {
namespace {

namespace layout = scenes::layout;
namespace names = foundation::scene_names;

constexpr int TriangleBudget = 100'000;

void Visit(Driver& driver, const char* scene) {
    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(scene);
    driver.WaitForScene(scene);
}

void Shoot(Driver& driver, std::string_view name, const layout::Spot& from, float fieldOfView) {
    const auto player = Camera::Main();
    player->SetEnabled(false);
    auto& camera = Object::Create("Tour camera").SetPose(from.ToPose()).Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClip = player->nearClip;
    camera.farClip = player->farClip;
    camera.layers = player->layers;
    driver.Step();
    driver.Shot(name);
    const int triangles = RenderSystem::Get().LastFrame().triangles;
    fmt::print("{}: {} triangles\n", name, triangles);
    driver.Expect(triangles < TriangleBudget, fmt::format("the view \"{}\" to keep to its triangles", name));
    camera.GetObject().Destroy();
    player->SetEnabled(true);
    driver.Step();
}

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
    ShootNode(driver, "apron-left", 5, {-1, 0});
    ShootNode(driver, "apron-right", 5, {1, 0});
}

const Scenario Places("places", [](Driver& driver) {
    ReachLobby(driver);
    TourCheckpoint(driver);
});

}  // namespace
}  // namespace velmora::drive
