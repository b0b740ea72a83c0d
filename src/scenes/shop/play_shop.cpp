/*
 * Brings the shop into single play. AddPlayShop sets up the coin counter, the popup for too few
 * coins and the shop screen, then collects the tools that can be lent and has AddInventory make a
 * row for each. The shop screen must exist before the inventory, whose rows open it. AddInGameShop
 * adds a separate panel that offers the expansions between flights.
 */
#include "scenes/shop/play_shop.h"

#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/expansions/expansion_enabler.h"
#include "commerce/shop/in_game_shop.h"
#include "foundation/audio/sounds.h"
#include "items/premium/tool_rack.h"
#include "items/taser/taser.h"
#include "mobile/inventory/inventory.h"
#include "mobile/lobby/lobby_screens.h"
#include "scenes/lobby/avatars.h"
#include "scenes/shop/promo_props.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

using namespace commerce;

/// A tool that the inventory lends, and what it costs when it is not free.
struct Lent {
    const char* key;
    const char* icon;
    Ref<Interactable> interactable;
    // Null marks a free tool, whose row gets a use button and no buy button.
    const char* productId = nullptr;
};

void AddInventory(const PlayerRig& rig, const Hud& hud, mobile::MobileShopView& shop, const std::vector<Lent>& tools) {
    const auto popup = kit::Popup(rig.screen, "Inventory", "shop.tools", 560, kit::order::Popup);
    auto& inventory = popup.root.Add<mobile::InventoryView>();
    inventory.exitButton = kit::CloseButton(popup.panel);
    auto& list = kit::Column(popup.panel, 8);
    for (const auto& tool : tools) {
        auto& row = kit::Card(list, tool.key).Tall(64);
        kit::Icon(row, tool.icon, 34, palette::Yellow);
        kit::Label(row, tool.key, kit::Strong).OneLine().Aligned(ui::Left).Growing();
        auto& entry = row.GetObject().Add<mobile::InventoryItemView>();
        entry.interactable = tool.interactable;
        entry.interactor = rig.secondaryHand;
        entry.shop = shop.GetObject();
        // The callback is kept in the entry and runs long after this function has returned, so it
        // captures its own Ref and not the `shop` parameter.
        entry.openShop = [view = Ref<mobile::MobileShopView>(shop)] { view->Show(); };
        entry.useButton = kit::Button(row, "common.use", "pan_tool").Named(fmt::format("Use {}", tool.key));
        if (tool.productId) {
            entry.buyButton =
                kit::MainButton(row, "common.buy", "shopping_cart").Named(fmt::format("Buy {}", tool.key));
            // Keeps the two buttons in step with ownership of the product: use while it is owned,
            // buy while it is for sale. Both buttons must exist before they are listed here.
            auto& enabler = row.GetObject().Add<ExpansionEnabler>(tool.productId);
            enabler.whileOwned = {entry.useButton->GetObject()};
            enabler.whileForSale = {entry.buyButton->GetObject()};
        }
        inventory.items.push_back(entry);
    }
    auto& open = kit::IconButton(hud.corner, "backpack").Named("Inventory");
    auto& opener = open.GetObject().Add<mobile::OpenInventoryButton>();
    opener.inventoryView = inventory;
    opener.openButton = open;
}

}  // namespace

void AddInGameShop(Object& scene) {
    auto& screen = kit::Screen(scene, "InGameShop", kit::order::Menu);
    auto& view = screen.GetObject().Add<InGameShopView>();
    // Right of the result board, which this view shows on the left, and low, clear of the corner's buttons.
    auto& panel = kit::Panel(screen, "Offer").At(ui::BottomRight, -kit::Margin, kit::Margin).Gap(10);
    auto& title = kit::Row(panel, 8);
    kit::Icon(title, "storefront", 28, palette::Yellow);
    kit::Label(title, "shop.between_flights", kit::Heading).OneLine();
    // The view gets the whole screen as its content and only the panel as its canvas.
    view.content = screen.GetObject();
    view.canvas = panel.GetObject();
    view.highlightAnchor = kit::Column(panel, 8).Named("Highlight").GetObject();
    view.defaultAnchor = kit::Column(panel, 8).Named("Others").GetObject();
    // On the scene: the shop closes once the last expansion is had, while the sound of its purchase is heard.
    const Ref<foundation::ILocalizedAudio> sound = foundation::AddSound(scene, "fx/purchase", {.positional = false});
    // Each expansion gets two cards, made with the flag true and false, and the view gets an
    // anchor for the highlighted offer and one for the others. All cards share the one sound.
    for (const auto& expansion : Expansions()) {
        view.items.push_back({expansion.productId,
                              {expansion.productId},
                              ExpansionCard(expansion, true, "InGameShop", sound),
                              ExpansionCard(expansion, false, "InGameShop", sound)});
    }
}

void AddPlayShop(Object& scene, Object& booth, const PlayerRig& rig, const Hud& hud, const Inspection& tools) {
    AddCoinCounter(hud.corner, true);
    AddNoEnoughCoinsPopup(scene);
    auto& shop = AddShopScreen(scene);
    AddAvatarHands(rig);

    std::vector<Lent> lent{{"shop.taser", "flash_on", tools.taser.grabInteractable}};
    // Matched to the rack by position, so the order here must follow the order of the rack's
    // items, or a row would lend a tool under another's name.
    constexpr std::array<std::pair<const char*, const char*>, 3> Premium{
        {{"shop.flamethrower", "local_fire_department"},
         {"shop.pepper_spray", "air"},
         {"shop.voodoo_spray", "auto_fix_high"}}};
    // Stops at the shorter list: a rack of two gives two rows, and a rack of five still gives
    // three. All of them carry the same product id, so one purchase unlocks every row.
    for (std::size_t i = 0; i < tools.rack.items.size() && i < Premium.size(); ++i) {
        lent.push_back(
            {Premium[i].first, Premium[i].second, tools.rack.items[i]->interactable, ProductIds::PremiumTools});
    }
    // The glove and the bat are created right here and carry no product id, so they are free to
    // use from the start.
    lent.push_back({"shop.glove", "sports_mma", AddTuskarooGlove(scene, booth)});
    lent.push_back({"shop.bat", "sports_baseball", AddMirrowackBat(scene, booth)});
    AddInventory(rig, hud, shop, lent);
    AddInGameShop(scene);
}

}  // namespace velmora::scenes
