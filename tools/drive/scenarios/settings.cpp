#include "drive/steps.h"
#include "engine/device/preferences.h"
#include "round/api/tutorial.h"

namespace velmora::drive {
namespace {

/// The pause menu's switches and its ways out, and skipping the tutorial.
const Scenario Settings("settings", [](Driver& driver) {
    ReachLobby(driver);
    driver.Tap("Play");
    driver.WaitForScene("MainSkineable");

    driver.Tap("settings");
    driver.Tap("hud.music");
    driver.Wait(1s);
    driver.Shot("paused");
    driver.Expect(Time::Scale() == 0 && Preferences::GetInt("IsMusicOn", 1) == 0, "a pause, with the music off");
    driver.Tap("common.quit");
    driver.Wait(500ms);
    driver.Shot("question");
    driver.Tap("Leave no");
    driver.Expect(Time::Scale() == 0, "the pause to outlast a cancelled question");
    driver.Tap("common.restart");
    driver.Tap("Leave yes");
    driver.WaitForScene("MainSkineable");

    driver.Tap("hud.skip");
    driver.Tap("Skip yes");
    driver.WaitForScene("MainSkineable");
    driver.Wait(5s);
    driver.Expect(round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::BasicMechanics) &&
                      !driver.CanTap("hud.skip"),
                  "the tutorial to be over");

    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene("LobbyV2");
});

}  // namespace
}  // namespace velmora::drive
