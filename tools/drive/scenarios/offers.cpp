#include "app_services/api/translate.h"
#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "drive/steps.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "server/rest/exchange.h"
#include "server/server.h"

namespace velmora::drive {
namespace {

/// A quick double tap on "Get it": the store's sheet opens under the finger, and the second tap must not buy.
void DoubleTapGetIt(Driver& driver) {
    const Vec2 getIt = driver.FindTarget("Offer yes")->position;
    driver.DoubleTap(getIt);
    driver.Wait(1s);
    driver.Expect(driver.CanTap("Store yes"), "the store still asks after a double tap on the offer");
    driver.Shot("store_asks");
    driver.Tap("Store no");
    driver.WaitFor("the store to close", [&] { return !driver.CanTap("Store yes"); }, 5s);
    driver.Expect(driver.CanTap("Offer no"), "the offer stays open when the store is told no");
}

/// Three quick taps on "Get it": the third lands just after the store's sheet has opened, where "Get it" was, and
/// that is no choice to buy.
void TripleTapGetIt(Driver& driver, const char* productId) {
    const Vec2 getIt = driver.FindTarget("Offer yes")->position;
    driver.DoubleTap(getIt);
    driver.Tap(getIt);
    driver.Wait(1s);
    driver.Expect(!commerce::IsOwned(productId), "nothing bought by three quick taps on the offer");
    if (driver.CanTap("Store yes")) driver.Tap("Store no");
    driver.WaitFor("the store to close", [&] { return !driver.CanTap("Store yes"); }, 5s);
    driver.Expect(driver.CanTap("Offer no"), "the offer stays open when nothing was bought");
}

/// How often the offers' "Get it" has been pressed, as the analytics have it.
long BuyPresses() {
    const auto lines = text::Split(ReadFile(DataDirectory::Path("analytics.jsonl")).value_or(""), '\n');
    return std::ranges::count_if(lines, [](const std::string& line) {
        return line.starts_with(R"({"service":"amplitude","name":"cnv_buy_item_button")");
    });
}

/// Taps on "Get it" as an impatient finger gives them: the first opens the store's sheet where the offer was, and
/// the others land on the sheet while it opens. They neither answer it nor press "Get it" again.
void TapGetItQuickly(Driver& driver, int taps, Seconds gap, const char* productId) {
    const auto what = fmt::format("{} taps {:.2f} s apart on the offer", taps, gap.count());
    const long pressed = BuyPresses();
    driver.Taps(driver.FindTarget("Offer yes")->position, taps, gap);
    driver.WaitFor(fmt::format("the store to ask after {}", what), [&] { return driver.CanTap("Store yes"); }, 5s);
    // Long enough for any tap that was taken for an answer to have closed it.
    driver.Wait(500ms);
    driver.Expect(driver.CanTap("Store yes"), fmt::format("the store still asking after {}", what));
    driver.Expect(BuyPresses() == pressed + 1,
                  fmt::format("one press of Get it counted for {}, not {}", what, BuyPresses() - pressed));
    driver.Expect(!commerce::IsOwned(productId), fmt::format("nothing bought by {}", what));
    driver.Tap("Store no");
    driver.WaitFor("the store to close", [&] { return !driver.CanTap("Store yes"); }, 5s);
    driver.Expect(driver.CanTap("Offer no"), "the offer stays open when the store is told no");
}

/// Starts the game again and waits for the lobby to greet the player with the offer of that title.
void AwaitOfferNamed(Driver& driver, std::string_view title) {
    ReachLobby(driver);
    driver.WaitFor(title, [&] { return driver.CanTap("Offer no") && driver.Shows(title); }, 20s);
    // The popup pops in while the camera glides to the menu.
    driver.Wait(2s);
}

void Decline(Driver& driver) {
    driver.Tap("Offer no");
    driver.WaitFor("the offer to close", [&] { return !driver.CanTap("Offer no"); }, 5s);
}

/// Starts the game again, waits for the offer of that title, looks at its price, and declines it after the taps
/// given.
void DeclineOfferNamed(Driver& driver, std::string_view shot, std::string_view title,
                       const std::function<void()>& first = {}) {
    driver.Relaunch();
    AwaitOfferNamed(driver, title);
    // The store's price, which gives everything away here.
    driver.Expect(driver.Shows(app_services::Translate("shop.free")), fmt::format("the price of {}", title));
    driver.Shot(shot);
    if (first) first();
    Decline(driver);
}

/// The first start is for learning the game; the next three bring one offer each, and none comes twice.
const Scenario Offers("offers", [](Driver& driver) {
    ReachLobby(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Expect(!driver.CanTap("Offer no"), "no offer at the first start");

    DeclineOfferNamed(driver, "bomb_squad", "Bomb squad, today only", [&] {
        DoubleTapGetIt(driver);
        TripleTapGetIt(driver, commerce::ProductIds::SentrovaSpecialOffer);
        for (const Seconds gap : {100ms, 300ms, 550ms})
            TapGetItQuickly(driver, 2, gap, commerce::ProductIds::SentrovaSpecialOffer);
        for (const Seconds gap : {450ms, 650ms, 850ms})
            TapGetItQuickly(driver, 3, gap, commerce::ProductIds::SentrovaSpecialOffer);
    });
    DeclineOfferNamed(driver, "premium_tools", "Premium tools, on offer");
    DeclineOfferNamed(driver, "combo", "Combo pack");

    driver.Relaunch();
    ReachLobby(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Expect(!driver.WaitWhile([&] { return !driver.CanTap("Offer no"); }, 3s), "no offer once all are declined");
});

/// A server that refuses the product list, and so the store has nothing to sell: the offer's "Get it" says that it
/// cannot be had now, and the offer stays open to be declined.
const Scenario OfferUnavailable("offer-unavailable", [](Driver& driver) {
    ReachLobby(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });

    const server::Server refusing({.dataDirectory = driver.Options().game.dataDirectory / "refusing-server",
                                   .intercept = [](const server::Request& request) -> std::optional<server::Response> {
                                       if (request.path.find("/products") == std::string::npos) return std::nullopt;
                                       return server::Response{server::Status::Forbidden, R"({"error": "closed"})"};
                                   }});
    driver.RelaunchAgainst(refusing.Url());
    AwaitOfferNamed(driver, "Bomb squad, today only");
    const auto note = app_services::Translate("shop.offer_unavailable");
    driver.Expect(!driver.Shows(note), "no word of the store before the player asks it");
    driver.Tap("Offer yes");
    driver.WaitFor("the word that the store cannot sell the offer", [&] { return driver.Shows(note); }, 5s);
    driver.Expect(!driver.CanTap("Store yes"), "no store sheet for what it cannot sell");
    driver.Expect(driver.CanTap("Offer no"), "the offer open, to be declined");
    driver.Shot("offer_unavailable");
    Decline(driver);
    driver.RelaunchAgainst("");
});

}  // namespace
}  // namespace velmora::drive
