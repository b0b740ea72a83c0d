#include "drive/steps.h"

#include "foundation/scene_service/scene_service.h"

namespace velmora::drive {

void ReachLobby(Driver& driver, std::string nickname) {
    using foundation::scene_names::Lobby;
    driver.WaitFor("the login screen or the lobby", [&] { return driver.CanTap("Nickname") || Scenes::Find(Lobby); });
    if (driver.CanTap("Nickname")) {
        driver.Wait(500ms);
        driver.Tap("Nickname");
        driver.Type(nickname.empty() ? fmt::format("Officer{}", driver.Options().seed) : std::move(nickname));
        driver.Shot("login");
        driver.Tap("login.start");
    }
    driver.WaitForScene(Lobby);
}

void DeclineOffer(Driver& driver) {
    driver.WaitWhile([&] { return !driver.CanTap("Offer no"); }, 5s);
    if (driver.CanTap("Offer no")) driver.Tap("Offer no");
}

}  // namespace velmora::drive
