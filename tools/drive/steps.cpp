/*
 * Takes a run from its start into the lobby, waiting until the screen offers a control before
 * tapping it.
 */
#include "drive/steps.h"

#include "foundation/scene_service/scene_service.h"

namespace velmora::drive {

std::string Nickname(const Driver& driver) {
    const auto& options = driver.Options();
    return options.nickname.empty() ? fmt::format("Officer{}", options.seed) : options.nickname;
}

// Keeps the seed's digits whole and cuts the nickname to fit: seed 12 leaves it 18 letters. The
// run's own seed gives its nickname uncut.
std::string NicknameOf(const Driver& driver, int seed) {
    constexpr std::size_t LongestNickname = 20;
    const auto& options = driver.Options();
    if (seed == options.seed) return Nickname(driver);
    const std::string number = std::to_string(seed);
    if (options.nickname.empty()) return "Officer" + number;
    return options.nickname.substr(0, LongestNickname - number.size()) + number;
}

void ReachLobby(Driver& driver, std::string nickname) {
    using foundation::scene_names::LobbyV2;
    // A game can open straight in the lobby, so waiting for the login alone could hang; in that
    // case the login steps are skipped.
    driver.WaitFor("the login screen or the lobby", [&] { return driver.CanTap("Nickname") || Scenes::Find(LobbyV2); });
    if (driver.CanTap("Nickname")) {
        driver.Wait(500ms);
        driver.Tap("Nickname");
        driver.Type(nickname.empty() ? Nickname(driver) : std::move(nickname));
        driver.Shot("login");
        driver.Tap("login.start");
    }
    driver.WaitForScene(LobbyV2);
}

void DeclineOffer(Driver& driver) {
    // The offer may never come, so the wait is bounded and the button is looked for again before
    // the tap.
    driver.WaitWhile([&] { return !driver.CanTap("Offer no"); }, 5s);
    if (driver.CanTap("Offer no")) driver.Tap("Offer no");
}

}  // namespace velmora::drive
