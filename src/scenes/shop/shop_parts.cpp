/*
 * Builds the shop's pieces of interface and wires each one to the view component that runs it.
 * AddSale makes the buy button and the enabler that governs it, AddSaleOrUse adds what an owner
 * sees instead, and both the shop screen and the expansion cards end in that one path. The
 * builders make the widgets, then hand references to them, with product ids and sounds, to the
 * views. The coin counter joins two places on the canvas: the pill that shows the amount, and the
 * shower that flies to it.
 */
#include "scenes/shop/shop_parts.h"

#include "commerce/api/skins.h"
#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/expansions/expansion_enabler.h"
#include "commerce/resources/resource_display.h"
#include "commerce/shop/shop_views.h"
#include "commerce/store/free_store.h"
#include "foundation/audio/sounds.h"
#include "mobile/lobby/lobby_screens.h"
#include "mobile/widgets/layout_pieces.h"
#include "multiplayer/lobby/lobby_buttons.h"

namespace velmora::scenes {
namespace {

using namespace commerce;

// Serves as both the icon's size and the side of its box, so the two stay equal.
constexpr float CoinSize = 34;

/// One coin of a shower.
ObjectTemplate FlyingCoin() {
    return {"Coin", [](Object& coin) {
                kit::Icon(coin, "monetization_on", CoinSize, palette::Yellow).Sized(CoinSize, CoinSize);
            }};
}

// Each entry gives the product id, the text key, the icon, the model and the model's scale. The
// key also names the shop entry and the buy button, as in "Buy shop.zombie", so renaming a key
// renames those objects. The size is written here and in the accessor's type: change both with the
// list, since a list shorter than its size would end in entries with null strings.
const std::array<Expansion, 4> AllExpansions{{
    {ProductIds::ZombieApocalypse, "shop.zombie", "coronavirus", "avatars/zombie", 0.42f},
    {ProductIds::HalloweenPack, "shop.halloween", "dark_mode", "avatars/werewolf", 0.42f},
    {ProductIds::PremiumTools, "shop.premium", "local_fire_department", "things/flamethrower", 2.4f},
    {ProductIds::Sentrova, "shop.sentrova", "crisis_alert", "items/bomb", 2.2f},
}};

/// The big bag of coins, which the store sells whenever the player wants more: how many it holds, and its price on
/// the button that buys it.
void AddCoinPack(kit::Parent parent) {
    auto& entry = kit::Card(parent, "CoinPack").Tall(72);
    kit::Icon(entry, "savings", 36, palette::Yellow);
    // The amount here and the button below take the same product id, so the number shown belongs
    // to the pack that is sold. The text starts empty and is left to the view.
    auto& reward = entry.GetObject().Add<IapShopProductRewardView>();
    reward.productId = ProductsConstants::CoinsLarge;
    reward.rewardText = kit::Text(entry, {}, kit::Strong).OneLine().Aligned(ui::Left).Growing();
    reward.rewardSuffix = " <sprite=0>";

    auto& buy = kit::BlankButton(entry, "Buy coin pack", kit::Main);
    kit::Icon(buy, "add_shopping_cart", 24, kit::Main.ink);
    auto& seller = buy.GetObject().Add<ShopProductButtonView>();
    seller.productId = ProductsConstants::CoinsLarge;
    seller.button = buy;
    seller.priceText = kit::ButtonText(buy, {}, kit::Main);
    seller.purchaseSfx = foundation::AddSound(entry.GetObject(), "fx/purchase", {.positional = false});
}

}  // namespace

const std::array<Expansion, 4>& Expansions() { return AllExpansions; }

// The enabler sits on the row, outside the button it lists, and its whileOwned list is left empty
// for the caller to fill.
ExpansionEnabler& AddSale(ui::Layout& row, const Expansion& expansion, const std::string& source,
                          Ref<foundation::ILocalizedAudio> purchaseSound) {
    auto& enabler = row.GetObject().Add<ExpansionEnabler>(expansion.productId);
    auto& buy = kit::Button(row, "common.buy", "shopping_cart").Named(fmt::format("Buy {}", expansion.key));
    auto& seller = buy.GetObject().Add<MobileBuyExpansionButtonView>();
    seller.productId = expansion.productId;
    seller.source = source;
    seller.button = buy;
    // With no sound passed, the row makes its own, as the shop screen's rows do. ExpansionCard
    // passes in the one it was given.
    seller.purchaseAudio =
        purchaseSound ? purchaseSound : foundation::AddSound(row.GetObject(), "fx/purchase", {.positional = false});
    enabler.whileForSale = {buy.GetObject()};
    return enabler;
}

/// Buy while the player lacks it; when he has it, play it if it is a place, else a note that it is his.
void AddSaleOrUse(ui::Layout& row, const Expansion& expansion, const std::string& source,
                  Ref<foundation::ILocalizedAudio> purchaseSound) {
    auto& enabler = AddSale(row, expansion, source, purchaseSound);
    // Compared as text: a plain comparison of two character pointers would ask whether they are
    // the same address. Zombie Apocalypse alone gets a play button; the other three, Sentrova for
    // one, go on to the pill.
    if (std::string_view(expansion.productId) == ProductIds::ZombieApocalypse) {
        auto& play = kit::Button(row, "common.play", "play_arrow", kit::Approve).Named("Play zombies");
        auto& start = play.GetObject().Add<multiplayer::PlaySkinnedButton>();
        start.button = play;
        start.skin = SkinsProvider::Find("Zombie");
        enabler.whileOwned = {play.GetObject()};
        return;
    }
    auto& owned = kit::Pill(row, "Owned", palette::Green);
    kit::Icon(owned, "check", 24);
    kit::Label(owned, "shop.owned", kit::Strong).OneLine();
    enabler.whileOwned = {owned.GetObject()};
}

// The screen and the purchase note are two separate popups in the scene, so the note is not hidden
// along with the shop. The view holds a reference to the note.
mobile::MobileShopView& AddShopScreen(Object& scene) {
    const auto popup = kit::Popup(scene, "ShopScreen", "common.shop", 620, kit::order::Popup);
    auto& view = popup.root.SetActive(false).Add<mobile::MobileShopView>();
    auto& list = kit::Column(popup.panel, 10);
    for (const auto& expansion : Expansions()) {
        auto& entry = kit::Card(list, expansion.key).Tall(72);
        auto& item = entry.GetObject().Add<mobile::MobileShopItem>();
        item.productId = expansion.productId;
        // The view keeps its items in the order of Expansions(), which is also the order of the
        // cards in the column.
        view.mobileShopItems.push_back(item);
        kit::Icon(entry, expansion.icon, 36, palette::Yellow);
        kit::Label(entry, expansion.key, kit::Strong).OneLine().Aligned(ui::Left).Growing();
        AddSaleOrUse(kit::Row(entry, 8), expansion, "Shop");
    }
    AddCoinPack(popup.panel);
    auto& close = view.GetObject().Add<mobile::CloseButton>();
    // The container is the popup's root, which is also the object that carries the view.
    close.container = view.GetObject();
    close.button = kit::CloseButton(popup.panel).Named("Shop close");

    const auto thanks = kit::Popup(scene, "Purchased", "shop.purchased", 460, kit::order::Question);
    thanks.root.SetActive(false);
    kit::Badge(thanks.panel, "celebration", palette::Green, 88);
    kit::Label(thanks.panel, "shop.purchased_text");
    auto& confirmation = thanks.root.Add<mobile::PurchaseConfirmationPopup>();
    confirmation.closeButton = kit::MainButton(thanks.panel, "common.ok", "check").Named("Purchased ok");
    view.purchaseSuccessfulPopup = thanks.root;
    return view;
}

ObjectTemplate ExpansionCard(const Expansion& expansion, bool highlighted, std::string source,
                             Ref<foundation::ILocalizedAudio> purchaseSound) {
    // The template's function can run long after this call has returned, so it captures copies of
    // everything it needs. The copied expansion still points to its strings, which must therefore
    // outlive the template, as those of Expansions() do.
    return {expansion.key, [expansion, highlighted, source, purchaseSound](Object& object) {
                auto& card = kit::Card(object, "Card", palette::NavyLight).Padded(18, 12).Gap(12);
                // A highlighted card is 460 by 96 with an icon of 52; a small one is 400 by 72
                // with an icon of 36, the same height and icon as an entry of the shop screen.
                card.Wide(highlighted ? 460.f : 400.f).Tall(highlighted ? 96.f : 72.f);
                kit::Icon(card, expansion.icon, highlighted ? 52.f : 36.f, palette::Yellow);
                kit::Label(card, expansion.key, highlighted ? kit::Heading : kit::Strong)
                    .OneLine()
                    .Aligned(ui::Left)
                    .Growing();
                AddSaleOrUse(kit::Row(card, 8), expansion, source, purchaseSound);
            }};
}

void AddStoreSheet(Object& services) {
    // The sheet's own object stays active, so that the store finds it; the popup is what shows.
    auto& view = services.AddChild("Store").Add<commerce::StoreSheetView>();
    const auto popup = kit::Popup(view.GetObject(), "StoreSheet", "shop.store", 520, kit::order::Question);
    view.content = popup.root.SetActive(false);
    // It opens under a buy button, which takes one click a second: the finger that goes on tapping there meanwhile,
    // or as quickly after, gives no answer.
    popup.root.Get<ui::Canvas>()->openingMoment = 1s;
    kit::Badge(popup.panel, "storefront", palette::Sky, 80);
    view.priceText = kit::Text(popup.panel, {}, kit::Title).Colored(palette::Yellow).OneLine();
    kit::Label(popup.panel, "shop.store_free");
    // The answer that gives comes first: what opened the sheet is most often a button on the right of a popup or a
    // row, and a quick finger's next tap there must not be taken for a yes.
    auto& answers = kit::Row(popup.panel);
    view.confirmButton = kit::MainButton(answers, "shop.get", "check").Growing().Named("Store yes");
    view.cancelButton = kit::Button(answers, "common.cancel").Growing().Named("Store no");
}

void AddNoEnoughCoinsPopup(Object& scene) {
    // Ten above the ordinary popups, so that it is ordered over the shop screen, from which a
    // purchase may have been tried.
    const auto popup = kit::Popup(scene, "NoEnoughCoins", "shop.no_coins", 540, kit::order::Popup + 10);
    auto& view = popup.root.Add<commerce::NoEnoughCoinsView>();
    // The view stands on the very object it names as its content, unlike the store sheet, whose
    // view stands on the popup's parent.
    view.content = popup.root;
    kit::Badge(popup.panel, "savings", palette::Yellow, 88);
    kit::Label(popup.panel, "shop.no_coins_text");

    auto& pack = kit::Card(popup.panel, "CoinPack").Padded(16, 10);
    auto& reward = pack.GetObject().Add<commerce::IapShopProductRewardView>();
    // Amount and price both take the view's own product id, so the pack on show is the one the
    // view is set to. They are set once, here: a later change of the view's id has to be carried
    // to both.
    reward.productId = view.productId;
    reward.rewardText = kit::Text(pack, {}, kit::Heading).OneLine().Aligned(ui::Left).Growing();
    reward.rewardSuffix = " <sprite=0>";
    auto& price = pack.GetObject().Add<commerce::IAPShopProductPriceView>();
    price.productId = view.productId;
    price.priceText = kit::Text(pack, {}, kit::Strong).Colored(palette::Yellow).OneLine();

    auto& answers = kit::Row(popup.panel);
    view.rejectButton = kit::Button(answers, "common.close").Growing().Named("No coins close");
    view.purchaseButton = kit::MainButton(answers, "common.buy", "add_shopping_cart").Growing().Named("Buy coins");
}

ui::Layout& AddCoinCounter(kit::Parent parent, bool upright) {
    auto& pill = kit::Pill(parent, "Coins");
    auto& display = pill.GetObject().Add<commerce::UserResourceDisplay>();
    if (upright) {
        pill.Padded(6, 6).AtLeast(56, 64);
        // For 250 coins the first format gives the coin with 250 on the line below. The second
        // adds a red MAX as a third line. The wide form sets neither and keeps the display's own
        // formats.
        display.normalFormat = "<sprite=0>\n{0}";
        display.limitFormat = "<sprite=0>\n{0}\n<color=#E5484D>MAX</color>";
        display.text = kit::Text(pill, "<sprite=0>\n0", kit::Strong);
    } else {
        pill.Padded(18, 8).AtLeast(140, 56);
        display.text = kit::Text(pill, "<sprite=0> 0", kit::Heading).OneLine();
    }

    // The shower starts in the middle of the screen and ends on the counter.
    auto& canvas = *pill.GetObject().GetInParents<ui::Canvas>();
    // The parent must already stand under a canvas, since the one found is used unchecked. The
    // shower hangs on that canvas and not on the pill, so its centre is the canvas's centre
    // wherever the pill stands.
    auto& shower = kit::Group(canvas, "CoinShower").At(ui::Center).Sized(1, 1);
    // It lies over the middle of the screen, where it would otherwise take touches meant for what
    // is beneath.
    shower.blocksTouches = false;
    auto& animation = shower.GetObject().Add<commerce::FlyingObjectAnimation>();
    animation.target = pill.GetObject();
    animation.coinPrefab = FlyingCoin();
    animation.scatterRadius = 120;
    animation.flyArcHeight = {80, 160};
    // The total is read beside the counter that the coins fly to: left of the corner's column, right of the lobby's.
    const Vec2 side = upright ? ui::Left : ui::Right;
    const Vec2 away = upright ? ui::Right : ui::Left;
    // For an upright counter the group is fixed to the pill's left edge, one gap outside it, and
    // its pivot is its own right edge, so its 320 units stretch away to the left. The wide counter
    // mirrors this. Side and pivot must stay opposite, or the total would cover the counter.
    auto& total = kit::Group(pill, "Total").At(side, upright ? -kit::Gap : kit::Gap).Sized(320, 90);
    total.GetRect().pivot = away;
    total.blocksTouches = false;
    animation.totalContent = total;
    // Placed at the group's edge nearest the counter, so a short total stays next to it instead of
    // floating in the middle of the 320 units.
    auto& amount = kit::Pill(total, "TotalPill").Padded(24, 10).At(away);
    animation.totalAmount = kit::Text(amount, {}, kit::Title).Colored(palette::Yellow).OneLine();
    animation.onShowerStart = foundation::AddSound(shower.GetObject(), "fx/coin_shower", {.positional = false});
    animation.onReachTarget = foundation::AddSound(shower.GetObject(), "fx/coin");

    // This one stands on the pill while the animation it refers to stands on the shower, so the
    // two objects must live equally long.
    auto& increase = pill.GetObject().Add<commerce::ResourceIncreaseAnimation>();
    increase.animation = animation;
    return pill;
}

}  // namespace velmora::scenes
