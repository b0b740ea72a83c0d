#include "drive/steps.h"
#include "foundation/scene_service/scene_service.h"

// How long a returning player waits from the start of the game to its lobby, on the wall clock. A measure, not a test:
// run it with drawing on, and without other work on the machine.
namespace velmora::drive {
namespace {

using WallClock = std::chrono::steady_clock;
constexpr int Starts = 5;

const Scenario Launch("launch", [](Driver& driver) {
    ReachLobby(driver);
    std::vector<float> seconds;
    for (int start = 0; start < Starts; ++start) {
        const auto began = WallClock::now();
        driver.Relaunch();
        driver.WaitForScene(foundation::scene_names::LobbyV2);
        seconds.push_back(std::chrono::duration<float>(WallClock::now() - began).count());
    }
    std::ranges::sort(seconds);
    fmt::print("launch to lobby: median {:.2f} s, slowest {:.2f} s\n", seconds[Starts / 2], seconds.back());
});

}  // namespace
}  // namespace velmora::drive
