#include "app_services/api/translate.h"
#include "drive/steps.h"

namespace velmora::drive {
namespace {

/// A quick double tap on "Get it": the store's sheet opens under the finger, and the second tap must not buy.
void DoubleTapGetIt(Driver& driver) {
    const Vec2 getIt = driver.FindTarget("Offer yes")->position;
    driver.DoubleTap(getIt);
    driver.Wait(1s);
    driver.Expect(driver.CanTap("Store yes"), "the store still asks after a double tap on the offer");
    driver.Tap("Store no");
    driver.WaitFor("the store to close", [&] { return !driver.CanTap("Store yes"); }, 5s);
    driver.Expect(driver.CanTap("Offer no"), "the offer stays open when the store is told no");
}

/// Starts the game again and waits for the lobby to greet the player with the offer of that title, then declines it.
void DeclineOfferNamed(Driver& driver, std::string_view shot, std::string_view title, bool doubleTapFirst = false) {
    driver.Relaunch();
    ReachLobby(driver);
    driver.WaitFor(title, [&] { return driver.CanTap("Offer no") && driver.Shows(title); }, 20s);
    // The popup pops in while the camera glides to the menu.
    driver.Wait(2s);
    // The store's price, which gives everything away here.
    driver.Expect(driver.Shows(app_services::Translate("shop.free")), fmt::format("the price of {}", title));
    driver.Shot(shot);
    if (doubleTapFirst) DoubleTapGetIt(driver);
    driver.Tap("Offer no");
    driver.WaitFor("the offer to close", [&] { return !driver.CanTap("Offer no"); }, 5s);
}

/// The first start is for learning the game; the next three bring one offer each, and none comes twice.
const Scenario Offers("offers", [](Driver& driver) {
    ReachLobby(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Expect(!driver.CanTap("Offer no"), "no offer at the first start");

    DeclineOfferNamed(driver, "bomb_squad", "Bomb squad, today only", true);
    DeclineOfferNamed(driver, "premium_tools", "Premium tools, on offer");
    DeclineOfferNamed(driver, "combo", "Combo pack");

    driver.Relaunch();
    ReachLobby(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Expect(!driver.WaitWhile([&] { return !driver.CanTap("Offer no"); }, 3s), "no offer once all are declined");
});

}  // namespace
}  // namespace velmora::drive
