#include "drive/steps.h"

namespace velmora::drive {
namespace {

const Scenario Boot("boot", [](Driver& driver) {
    driver.Shot("preload");
    ReachLobby(driver);
    driver.Shot("lobby");
    driver.Relaunch();
    driver.WaitFor("the loading scene", [] { return bool(Scenes::Find("Loading")); });
    driver.Shot("loading");
    ReachLobby(driver);
});

}  // namespace
}  // namespace velmora::drive
