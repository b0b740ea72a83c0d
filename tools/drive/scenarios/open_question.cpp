#include "commerce/api/user_resources.h"
#include "drive/officer.h"
#include "drive/steps.h"
#include "foundation/scene_service/scene_service.h"

// The wardrobe's question of paying, left open as the game goes, and asked again after: under the sanitizer a
// question that kept itself alive fails the run at its end.
namespace velmora::drive {
namespace {

using foundation::scene_names::Lobby;

constexpr auto Cap = "wear_hat_0001";

int Coins() {
    return commerce::UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(
        commerce::UserResourceConstants::Coins);
}

void AskToPay(Driver& driver) {
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Wardrobe"); });
    driver.Tap("Wardrobe");
    driver.Wait(800ms);
    driver.Tap(Cap);
    driver.WaitFor("the question of paying", [&] { return driver.CanTap("Pay yes"); }, 10s);
}

const Scenario OpenQuestion("open_question", [](Driver& driver) {
    ReachLobby(driver);
    Officer officer(driver);
    StartClassicGame(driver);
    officer.PlayWave();
    driver.WaitFor("coins for the wave", [] { return Coins() > 0; }, 60s);
    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene(Lobby);

    AskToPay(driver);
    driver.Relaunch();
    ReachLobby(driver);
    DeclineOffer(driver);
    AskToPay(driver);
    driver.Tap("Pay no");
    driver.Expect(!driver.CanTap("Pay yes"), "the question to close on its answer");
});

}  // namespace
}  // namespace velmora::drive
