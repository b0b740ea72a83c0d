#include "drive/steps.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"

namespace velmora::drive {
namespace {

using namespace foundation::scene_names;

/// What the failure popups' Restart does, without the failure: the game starts afresh while a scene is loading.
void RestartWhileLoading(Driver& driver) {
    DeclineOffer(driver);
    driver.Tap("Play");
    driver.WaitFor("the loading scene", [] { return bool(Scenes::Find(Loading)); });
    const auto scenes = foundation::NimbelSceneManagerProvider::GetSceneManagerService();
    driver.Expect(scenes->IsLoadingScene(), "the game scene to be still loading");
    if (const auto runner = foundation::VRRuntime::Instance()) runner->GetObject().Destroy();
    scenes->LoadScene(Preload);

    ReachLobby(driver);
    driver.Wait(2s);
    for (const auto* abandoned : {Main, MainSkineable})
        driver.Expect(!Scenes::Find(abandoned), "the abandoned game scene to stay away");
    driver.Expect(
        Time::Scale() == 1 && !foundation::NimbelSceneManagerProvider::GetSceneManagerService()->IsLoadingScene(),
        "the lobby to run");
}

const Scenario Boot("boot", [](Driver& driver) {
    driver.Shot("preload");
    ReachLobby(driver);
    // The menu shows once the camera has glided into place.
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Wait(500ms);
    driver.Shot("lobby");
    driver.Relaunch();
    driver.WaitFor("the loading scene", [] { return bool(Scenes::Find(Loading)); });
    driver.Shot("loading");
    ReachLobby(driver);
    RestartWhileLoading(driver);
});

}  // namespace
}  // namespace velmora::drive
