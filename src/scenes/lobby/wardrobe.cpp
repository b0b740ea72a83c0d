/*
 * Furnishes the wardrobe corner and joins it to the camera's tour. Shelves come in two stages:
 * each place gets a spawner with a stand template, and the stand's view holds the template of the
 * item. The avatar list and the portraits over the mirror are both filled from AvatarCatalogue,
 * one entry per avatar. AddWardrobeFittings needs no tour and can furnish a corner by itself,
 * while AddWardrobe calls it first, then adds the stops, the passages and the avatar list.
 */
#include "commerce/avatars/avatar_views.h"
#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/wardrobes/wearables_views.h"
#include "engine/core/text.h"
#include "engine/render/mirror.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "scenes/items/effects.h"
#include "scenes/lobby/avatars.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

using namespace commerce;
namespace wardrobe = lounge::wardrobe;

/// Left cabinet: eyes and hats; right cabinet: chins, tops and trousers.
constexpr std::array<const char*, wardrobe::ShelfPlaces> ShelfProducts{
    "wear_eyes_0001", "wear_eyes_0002", "wear_eyes_0003",  "wear_hat_0001",   "wear_hat_0002",   "wear_hat_0003",
    "wear_chin_0001", "wear_chin_0002", "wear_torso_0001", "wear_torso_0002", "wear_pants_0001", "wear_pants_0002"};
constexpr float ShelfUnits = 44;
constexpr Vec2 TapArea{0.66f, 0.78f};

/// Pulled off its shelf by a hand, or tapped by a finger.
ObjectTemplate ShelfItem() {
    return {"Shelf item", [](Object& item) {
                auto& view = item.Add<PlayerWearablePurchasableView>();
                // Turned to show its front to the room.
                auto& mesh = item.AddChild("Mesh").Add<MeshRenderer>();
                view.renderer = mesh;
                view.meshFilter = mesh;
                view.poofParticlePrefab = Puff(0.6f);
                view.meshCollider = item.Add<MeshCollider>();
                auto& grab = item.Add<GrabInteractable>();
                grab.keepsParent = true;
                grab.dynamicAttach = true;
                view.grabInteractable = grab;
                auto& highlight = item.Add<MaterialInstanceHelper>();
                highlight.SetEnabled(false);
                view.materialInstanceHelper = highlight;
            }};
}

/// The stand of shelf place `index`, which its place puts up when the lobby starts.
ObjectTemplate ShelfStand(int index) {
    // The index is captured by value, because the template is run after this call has returned and
    // its parameter is gone.
    return {"Stand", [index](Object& stand) {
                const auto place = wardrobe::ShelfPlace(index);
                auto& view = stand.Add<WearableStandView>();
                // Only the holder takes the yaw of the place. The canvas below hangs from the
                // stand itself, so the label and tap area keep the cabinet's direction however the
                // item is turned.
                view.headWearableHolder = stand.AddChild("Holder", {}, Euler(0, place.yaw, 0));
                view.playerWearablePurchasablePrefab = ShelfItem();
                view.wearableScale = 1;
                view.purchaseAudio = foundation::AddSound(stand, "fx/purchase", {.positional = false});
                view.equipAudio = foundation::AddSound(stand, "fx/equip", {.positional = false});

                // A tap anywhere on the place, the label included, takes the thing.
                const auto label = wardrobe::ShelfLabel(index);
                // The height is midway between the label's lower edge and 0.62 above the place. If
                // that edge is 0.16 below the place, the middle is (-0.16 + 0.62) / 2 = 0.23, and
                // the 0.78 of TapArea.y reaches from -0.16 to 0.62. Change 0.62 and TapArea.y
                // together.
                const Vec3 middle{0, (label.spot.position.y - label.size.y / 2 - place.position.y + 0.62f) / 2, -0.24f};
                // The last argument is the canvas height in units. The scaling keeps ShelfUnits
                // units to one label height, though the canvas covers more: a label 0.13 high
                // gives 44 * 0.78 / 0.13 = 264 units.
                auto& canvas = kit::WorldCanvas(stand, "Place", middle, TapArea, ShelfUnits * TapArea.y / label.size.y);
                auto& area = kit::Shape(canvas, palette::Paper.WithAlpha(0), 0).Filling();
                view.takeButton = kit::Tappable(area).Named(ShelfProducts[index]);
                auto& pill = kit::Pill(area, "Label", palette::Navy).At(ui::Bottom, 0, 2);
                view.priceText = kit::Text(pill, {}, kit::Strong).OneLine();
            }};
}

void AddShelves(Object& cabinets) {
    for (int i = 0; i < wardrobe::ShelfPlaces; ++i) {
        // The index ties product to place, so reordering ShelfProducts moves things between
        // shelves: wear_hat_0001, at index 3, stands at ShelfPlace(3).
        auto& place = cabinets.AddChild(ShelfProducts[i], wardrobe::ShelfPlace(i).position);
        auto& spawner = place.Add<SpawnHat>();
        spawner.prefab = ShelfStand(i);
        spawner.productId = ShelfProducts[i];
    }
}

/// The avatar's picture and name over the mirror, for the avatar the shop presents.
AvatarShopItem AddSplash(ui::Canvas& glass, const PlayerAvatarPtr& avatar) {
    auto& splash = kit::Group(glass, avatar->DisplayName()).Filling();
    auto& picture = kit::Picture(splash, Vec2(300), 24).At(ui::Center, 0, 40);
    picture.texture = AvatarPortrait(*avatar);
    // At the top of the glass, over the reflected ceiling: lower down it would sit on the reflection's legs.
    auto& name = kit::Pill(splash, "Name").At(ui::Top, 0, -16);
    // The text key follows the display name in lower case: "Ace" would need shop.avatar.ace.
    // AddAvatarButton builds the same key, so change both together.
    kit::Label(name, "shop.avatar." + text::ToLower(avatar->DisplayName()), kit::Heading).OneLine();
    return {avatar, splash.GetObject(), picture.GetObject()};
}

void AddAvatarButton(ui::Layout& list, const PlayerAvatarPtr& avatar) {
    auto& card = kit::Card(list, "Avatar " + avatar->DisplayName()).Tall(76).Wide(400);
    auto& view = card.GetObject().Add<PlayerAvatarShopButtonView>();
    view.avatar = avatar;
    view.button = kit::Tappable(card);

    // Pointed at or chosen, the avatar's picture stands on a backdrop and its name takes another colour.
    auto& portrait = kit::Picture(card, Vec2(60), 30);
    portrait.texture = AvatarPortrait(*avatar);
    auto& face = portrait.GetObject().Add<ButtonTransitionImageSwap>();
    face.image = portrait;
    face.hover = AvatarPortrait(*avatar, PortraitLook::Pointed);
    face.selected = AvatarPortrait(*avatar, PortraitLook::Chosen);
    auto& name = kit::Label(card, "shop.avatar." + text::ToLower(avatar->DisplayName()), kit::Strong)
                     .OneLine()
                     .Aligned(ui::Left)
                     .Growing();
    auto& ink = name.GetObject().Add<ButtonTransitionTextColorSwap>();
    ink.text = name;
    ink.hover = palette::Yellow;
    ink.selected = palette::Sky;

    auto& owned = kit::Group(card, "Owned").Sized(120, 52);
    auto& wear = kit::Button(owned, "shop.wear", "checkroom").Filling().Named("Wear " + avatar->DisplayName());
    auto& equip = wear.GetObject().Add<EquipPlayerAvatarButtonView>();
    equip.button = wear;
    equip.avatar = avatar;
    // The sound sits on the card, not on the wear button, which is hidden once its avatar is worn
    // and could take the sound with it.
    equip.equipAudio = foundation::AddSound(card.GetObject(), "fx/equip", {.positional = false});
    // Two conditions are nested here: the card's view is given the whole group for ownership,
    // while this component, on the group, hides only the button inside it.
    auto& notWorn = owned.GetObject().Add<HideIfPlayerAvatarSelected>();
    notWorn.avatar = avatar;
    notWorn.content = wear.GetObject();
    view.ownedButton = owned.GetObject();

    // An avatar without a product id cannot be sold, so its card ends here, with notOwnedButton
    // and unavailable left unset. Anything needed on every card belongs above this line.
    if (avatar->productId.empty()) return;
    auto& forSale = kit::Group(card, "For sale").Sized(120, 52);
    auto& buy = kit::Button(forSale, "common.buy", "shopping_cart").Filling().Named("Buy " + avatar->DisplayName());
    auto& seller = buy.GetObject().Add<MobileBuyExpansionButtonView>();
    seller.productId = avatar->productId;
    seller.source = "AvatarShop";
    seller.button = buy;
    seller.purchaseAudio = foundation::AddSound(card.GetObject(), "fx/purchase", {.positional = false});
    view.notOwnedButton = forSale.GetObject();
    view.unavailable = kit::Icon(card, "lock", 32, palette::Mist).GetObject();
}

}  // namespace

void AddWardrobeFittings(const WardrobeCorner& corner) {
    auto& cabinets = corner.root;
    AddShelves(cabinets);
    const auto catalogue = AvatarCatalogue();

    auto& avatar = AddAt(cabinets, "Avatar", wardrobe::Avatar);
    auto& body = avatar.Add<LocalPlayerAvatarView>();
    auto& dresser = avatar.Add<PlayerAvatarWearablesView>();
    dresser.localPlayerAvatarView = body;
    // The catalogue's order matters: its first avatar is the one named as supporting wearables.
    // The catalogue must not be empty, since front() needs an element.
    dresser.wearablesSupportedPlayerAvatar = catalogue->avatars.front();

    // Over the glass: the portrait of an avatar that is being looked at but not worn.
    auto& glass = kit::WorldCanvas(cabinets, "Splash", {0, 1.3f, -0.03f}, {1.4f, 2.3f}, 460);
    auto& selection = glass.GetObject().Add<PlayerAvatarShopSelectionView>();
    selection.mirror = corner.mirror.GetObject();
    for (const auto& each : catalogue->avatars) selection.items.push_back(AddSplash(glass, each));
}

ui::Layout& AddAvatarChoice(kit::Parent parent) {
    auto& panel = kit::Panel(parent, "Avatars").At(ui::Left, kit::Margin, -20).Gap(10);
    kit::Label(panel, "shop.avatars", kit::Heading).OneLine();
    for (const auto& each : AvatarCatalogue()->avatars) AddAvatarButton(panel, each);
    return panel;
}

void AddWardrobe(const LobbyTour& tour, const WardrobeCorner& corner, ui::Button& opener) {
    auto& cabinets = corner.root;
    AddWardrobeFittings(corner);

    // Both poses are in the space of the cabinets, so the views follow the corner wherever it is
    // placed.
    const auto shelves = AddStop(tour, "Wardrobe", cabinets, wardrobe::ShelvesView.spot.ToPose());
    const auto mirror = AddStop(tour, "Mirror", cabinets, wardrobe::MirrorView.spot.ToPose());
    AddPassage(tour, tour.menu, shelves, opener);
    // The button must be on the screen of the view being left, as the passage hides that screen.
    // The stop names also feed the passage's labels: this one gets the destiny "view_lobby_mirror"
    // and the source "wardrobe". The back button that AddStop puts on the mirror's screen leads
    // straight to the menu, not to the shelves.
    AddPassage(tour, shelves, mirror,
               kit::Button(shelves.screen, "shop.mirror", "face")
                   .At(ui::BottomRight, -kit::Margin, kit::Margin)
                   .Named("To mirror"));
    AddPassage(tour, mirror, shelves,
               kit::Button(mirror.screen, "shop.shelves", "grid_view")
                   .At(ui::BottomRight, -kit::Margin, kit::Margin)
                   .Named("To shelves"));
    AddAvatarChoice(mirror.screen);
}

}  // namespace velmora::scenes
