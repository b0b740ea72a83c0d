#include "scenes/shop/play_shop.h"

#include "commerce/cross_promo/cross_promo_props.h"
#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/expansions/expansion_enabler.h"
#include "commerce/shop/in_game_shop.h"
#include "engine/physics/joint.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "items/grab/grab_components.h"
#include "items/premium/tool_rack.h"
#include "items/taser/taser.h"
#include "mobile/inventory/inventory.h"
#include "mobile/lobby/lobby_screens.h"
#include "mobile/widgets/layout_pieces.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"
#include "scenes/items/item_parts.h"
#include "scenes/lobby/avatars.h"
#include "scenes/player/touch_items.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

using namespace commerce;

constexpr layout::Spot GloveSpot{{-0.86f, layout::DeskTop, 0.78f}, 160};
constexpr layout::Spot BatSpot{{0.82f, layout::DeskTop + 0.03f, 0.74f}, -100, 90};

/// A tool that the inventory lends, and what it costs when it is not free.
struct Lent {
    const char* key;
    const char* icon;
    Ref<Interactable> interactable;
    const char* productId = nullptr;
};

struct PropPopups {
    Ref<Object> promo;
    Ref<Object> unlocking;
    Ref<ui::Button> visit;
};

PropPopups AddPropPopups(Object& scene, const std::string& name, const char* key) {
    const auto promo = kit::Popup(scene, name + "Promo", key, 520, kit::order::Popup);
    kit::Badge(promo.panel, "sports_esports", palette::Sky, 88);
    kit::Label(promo.panel, std::string(key) + "_text");
    auto& visit = kit::MainButton(promo.panel, "shop.visit", "open_in_new").Named("Visit " + name);
    const auto unlocking = kit::Popup(scene, name + "Unlocking", "shop.unlocking", 480, kit::order::Popup);
    kit::Badge(unlocking.panel, "hourglass_top", palette::Yellow, 88);
    kit::Label(unlocking.panel, "shop.unlocking_text");
    // Letting go of the prop closes them too.
    for (const auto& popup : {promo, unlocking}) {
        auto& close = popup.root.Add<mobile::CloseButton>();
        close.container = popup.root;
        close.button = kit::CloseButton(popup.panel).Named(name + " close");
    }
    return {promo.root, unlocking.root, visit};
}

void FitProp(CrossPromoProp& prop, const ItemParts& parts, const PropPopups& popups) {
    prop.grabInteractable = parts.grab;
    prop.crossPromoPopup = popups.promo;
    prop.reviewingPopup = popups.unlocking;
    prop.buttons = {popups.visit};
    prop.renderer = parts.visual.GetInChildren<Renderer>(Inactive::Include);
}

/// In metres: past the face of a passenger at the desk, who stands about 1.9 m from the held glove.
constexpr float FistReach = 2.2f;

/// The fist flies on its spring as far as a passenger at the desk, and back.
RigidBody& AddFist(const ItemParts& parts) {
    constexpr float Kilograms = 0.4f;
    constexpr float Stiffness = 4;
    constexpr float Damping = 0.2f;

    auto& fist = parts.visual.Find("Glove")->With(Model("things/gauntlet/glove"));
    fist.Add<SphereCollider>(0.08f, Vec3(0, 0, 0.1f));
    fist.AddTag(std::string(TuskarooGauntlet::PhysicsTag));
    auto& body = fist.Add<RigidBody>(Kilograms);
    body.useGravity = false;
    body.continuous = true;
    auto& spring = fist.Add<Joint>(body, parts.body);
    spring.slide = {.min = Vec3(0), .max = {0, 0, FistReach}};
    spring.springStiffness = Stiffness;
    spring.springDamping = Damping;

    auto& coil = parts.visual.Find("Spring")->With(Model("things/gauntlet/spring"));
    coil.Add<GloveSpringView>().glove = fist;
    return body;
}

Interactable& AddGlove(Object& scene, Object& booth) {
    auto& object = booth.AddChild("Tuskaroo glove").SetLocalPose(GloveSpot.ToPose());
    const ItemParts parts = AddItemParts(object, "things/gauntlet/base");
    object.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.respawnable.saveInitialPosition = true;
    parts.body.SetKinematic(true);
    RigidBody& fist = AddFist(parts);

    auto& glove = object.Add<TuskarooGauntlet>();
    FitProp(glove, parts, AddPropPopups(scene, "Tuskaroo", "shop.promo_tuskaroo"));
    glove.gauntlet = fist;
    glove.baseTransform = parts.visual;
    // 10 m/s, which the spring has not spent when the fist reaches the passenger.
    glove.punchForce = 4;
    glove.punchAudio = foundation::AddSound(object, "fx/glove_punch");
    glove.colliders = {fist.GetObject().Get<Collider>()};
    auto& leash = object.Add<GloveJointController>();
    leash.anchor = parts.visual.AddChild("Fist at rest", fist.GetObject().LocalPosition());
    leash.glove = fist;
    leash.maxDistance = FistReach + 0.3f;

    parts.HoldLikeAGun();
    // It points where it punches.
    MakeTappable(object, {.spins = false});
    AddUseAction(object, "shop.punch", "sports_mma", Aim::AtPassenger);
    return parts.grab;
}

constexpr Color UnlockedBatGlow{0.16f, 0.16f, 0.16f, 1};

/// Left hanging in the air behind the tip for a moment after each strike.
ParticleSettings BatTrail() {
    return {.rate = 90,
            .loops = true,
            .radius = 0.02f,
            .speed = 0,
            .lifetime = 0.3f,
            .shape = SpriteShape::Glow,
            .size = 0.09f,
            .endSize = 0.2f,
            .colors = {palette::Yellow, palette::Sky},
            .fade = 0.6f};
}

Interactable& AddBat(Object& scene, Object& booth) {
    auto& object = booth.AddChild("Mirrowack bat").SetLocalPose(BatSpot.ToPose());
    const ItemParts parts = AddItemParts(object, "things/bat");
    object.Add<BoxCollider>(parts.bounds.Size(), parts.bounds.Center());
    parts.respawnable.saveInitialPosition = true;
    parts.body.SetKinematic(true);

    auto& bat = object.Add<MirrowackBat>();
    FitProp(bat, parts, AddPropPopups(scene, "Mirrowack", "shop.promo_mirrowack"));
    const Object& tip = *parts.visual.Find("Tip");
    bat.weaponBase = parts.visual.Find("Tip");
    bat.hitCollider = object.Add<SphereCollider>(0.12f, tip.LocalPosition()).AsTrigger();
    bat.colliders = {bat.hitCollider};
    for (int hardness = 1; hardness <= 4; ++hardness) {
        bat.hitAudios.push_back(foundation::AddSound(object, fmt::format("fx/bat_hit_{}", hardness)));
    }
    bat.swingAudio = foundation::AddSound(object, "fx/bat_swing");
    bat.hitVFX = AddParticles(object, Sparkles(palette::Yellow, 12));
    bat.hapticGrabbable = object.Get<items::HapticGrabbable>();
    bat.ghostingVFX = AddParticles(*bat.weaponBase, BatTrail());
    bat.ghostingVFX->emissionEnabled = false;
    // Unlocked, it glows a little; locked, not at all.
    bat.renderer->OwnMaterial()->emission = UnlockedBatGlow;

    MakeTappable(object);
    AddUseAction(object, "shop.swing", "sports_baseball");
    return parts.grab;
}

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
        entry.openShop = [view = Ref<mobile::MobileShopView>(shop)] { view->Show(); };
        entry.useButton = kit::Button(row, "common.use", "pan_tool").Named(fmt::format("Use {}", tool.key));
        if (tool.productId) {
            entry.buyButton =
                kit::MainButton(row, "common.buy", "shopping_cart").Named(fmt::format("Buy {}", tool.key));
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

void AddInGameShop(Object& scene) {
    auto& screen = kit::Screen(scene, "InGameShop", kit::order::Menu);
    auto& view = screen.GetObject().Add<InGameShopView>();
    // Right of the result board, which this view shows on the left, and low, clear of the corner's buttons.
    auto& panel = kit::Panel(screen, "Offer").At(ui::BottomRight, -kit::Margin, kit::Margin).Gap(10);
    auto& title = kit::Row(panel, 8);
    kit::Icon(title, "storefront", 28, palette::Yellow);
    kit::Label(title, "shop.between_flights", kit::Heading).OneLine();
    view.content = screen.GetObject();
    view.canvas = panel.GetObject();
    view.highlightAnchor = kit::Column(panel, 8).Named("Highlight").GetObject();
    view.defaultAnchor = kit::Column(panel, 8).Named("Others").GetObject();
    // On the scene: the shop closes once the last expansion is had, while the sound of its purchase is heard.
    const Ref<foundation::ILocalizedAudio> sound = foundation::AddSound(scene, "fx/purchase", {.positional = false});
    for (const auto& expansion : Expansions()) {
        view.items.push_back({expansion.productId,
                              {expansion.productId},
                              ExpansionCard(expansion, true, "InGameShop", sound),
                              ExpansionCard(expansion, false, "InGameShop", sound)});
    }
}

}  // namespace

void AddPlayShop(Object& scene, Object& booth, const PlayerRig& rig, const Hud& hud, const Inspection& tools) {
    AddCoinCounter(hud.corner, true);
    AddNoEnoughCoinsPopup(scene);
    auto& shop = AddShopScreen(scene);
    AddAvatarHands(rig);

    std::vector<Lent> lent{{"shop.taser", "flash_on", tools.taser.grabInteractable}};
    constexpr std::array<std::pair<const char*, const char*>, 3> Premium{
        {{"shop.flamethrower", "local_fire_department"},
         {"shop.pepper_spray", "air"},
         {"shop.voodoo_spray", "auto_fix_high"}}};
    for (std::size_t i = 0; i < tools.rack.items.size() && i < Premium.size(); ++i) {
        lent.push_back(
            {Premium[i].first, Premium[i].second, tools.rack.items[i]->interactable, ProductIds::PremiumTools});
    }
    lent.push_back({"shop.glove", "sports_mma", AddGlove(scene, booth)});
    lent.push_back({"shop.bat", "sports_baseball", AddBat(scene, booth)});
    AddInventory(rig, hud, shop, lent);
    AddInGameShop(scene);
}

}  // namespace velmora::scenes
