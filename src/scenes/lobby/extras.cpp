#include "app_services/api/translate.h"
#include "commerce/api/skins.h"
#include "commerce/cross_promo/cross_promo.h"
#include "commerce/expansions/buy_expansion_button.h"
#include "commerce/expansions/carousel.h"
#include "commerce/expansions/expansion_enabler.h"
#include "commerce/offers/limited_time_offers.h"
#include "commerce/shop/shop_views.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "mobile/lobby/lobby_screens.h"
#include "mobile/widgets/scene_widgets.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "multiplayer/lobby/lobby_widgets.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/props.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

using namespace commerce;

constexpr float CardUnits = 150;
constexpr Vec2 CardSize{1.24f, 0.62f};
/// Taller than a button on the screen: seen from the stands' camera, a card unit is a little under a pixel at
/// 1280x720, and a target wants 44 of them.
constexpr float ButtonHeight = 64;
/// For the same reason the words of a sale are larger than a screen's, so that they read at 16 pixels or more also
/// on the stands at the sides, which turn a little away.
constexpr float SaleTextSize = 24;

/// What stands on a stand: the thing itself, and the card above it that sells it, facing the room. The stand in the
/// light has a yellow rim on its card.
ObjectTemplate StandDisplay(const Expansion& expansion, bool highlighted, Ref<foundation::ILocalizedAudio> sound) {
    return {expansion.key, [expansion, highlighted, sound](Object& display) {
                AddProp(display, expansion.model).SetLocalScale(expansion.modelScale);

                // The stand's top is turned to the camera, so the room's side of it is ahead.
                auto& card = kit::Board(display, "Card", {0, 0.95f, 0.05f}, CardSize, CardUnits);
                if (highlighted) card.GetObject().Get<ui::Image>()->Bordered(5, palette::Yellow);
                // It turns about its upright to face whoever looks at the stands.
                auto& turning = card.GetObject().Add<mobile::BillboardPlayerPosition>();
                turning.freezeXAxis = turning.freezeZAxis = true;
                card.Gap(8).Padded(14);
                auto& title = kit::Row(card, 8);
                kit::Icon(title, expansion.icon, 30, palette::Yellow);
                kit::Label(title, expansion.key, kit::Heading).OneLine();
                auto& sale = kit::Row(card, 10);
                AddSaleOrUse(sale, expansion, "Stands", sound);
                for (const auto& piece : sale.GetObject().Children()) {
                    if (piece->Get<ui::Button>()) ui::Rect::Of(*piece).size.y = ButtonHeight;
                }
                for (const auto& text : sale.GetObject().GetAllInChildren<ui::Text>(Inactive::Include)) {
                    text->size = std::max(text->size, SaleTextSize);
                }
            }};
}

/// One offer's popup, under the badge of what it sells. Its view stands on an object of its own, which is active, so
/// that the manager can ask it.
template <class View>
Ref<LtoView> AddOffer(Object& offers, const char* name, const char* key, const char* productId, const char* icon) {
    auto& view = offers.AddChild(name).Add<View>();
    const auto popup = kit::Popup(offers, std::string(name) + "Popup", key, 540, kit::order::Popup);
    popup.root.SetActive(false);
    view.content = popup.root;
    kit::Badge(popup.panel, icon, palette::Yellow, 88);
    kit::Label(popup.panel, std::string(key) + "_text");
    auto& price = popup.panel.GetObject().Add<IAPShopProductPriceView>();
    price.productId = productId;
    price.priceText = kit::Text(popup.panel, {}, kit::Title).Colored(palette::Yellow).OneLine();
    auto& unavailable = kit::Row(popup.panel, 8).Named("Offer unavailable").Hidden();
    kit::Icon(unavailable, "cloud_off", 28, palette::Mist);
    kit::Label(unavailable, "shop.offer_unavailable").Growing();
    view.unavailableNote = unavailable.GetObject();
    auto& answers = kit::Row(popup.panel);
    view.rejectButton = kit::Button(answers, "shop.no_thanks").Growing().Named("Offer no");
    view.purchaseButton = kit::MainButton(answers, "shop.get", "redeem").Growing().Named("Offer yes");
    return view;
}

}  // namespace

/// The expansions on their stands, what is still to get first and the first of it in the light, and what the player
/// has after them.
void AddStands(const LobbyTour& tour, ui::Button& opener) {
    auto& room = *tour.scene.Find("lounge/furniture");
    auto& carousel = room.AddChild("Stands").Add<GameExpansionCarrouselView>();
    const Ref<foundation::ILocalizedAudio> sound =
        foundation::AddSound(carousel.GetObject(), "fx/purchase", {.positional = false});
    for (std::size_t i = 0; i < lounge::StandTops.size(); ++i) {
        Object& top = AddAt(room, fmt::format("Stand {}", i + 1), lounge::StandTops[i]);
        if (i == 0) {
            carousel.highlightAnchor = top;
        } else {
            carousel.anchors.push_back(top);
        }
    }
    for (const auto& expansion : Expansions()) {
        carousel.items.push_back({expansion.productId,
                                  {expansion.productId},
                                  StandDisplay(expansion, true, sound),
                                  StandDisplay(expansion, false, sound)});
    }
    AddPassage(tour, tour.menu, AddStop(tour, "Stands", tour.scene, lounge::StandsView.spot.ToPose()), opener);
}

void AddOffers(Object& scene) {
    auto& offers = scene.AddChild("Offers");
    auto& manager = offers.Add<LtoManagerView>();
    // The badges are those of the expansions in the shop; the combo of both is a bargain.
    manager.ltos = {
        AddOffer<SentrovaSpecialOfferView>(offers, "SentrovaOffer", "shop.offer_sentrova",
                                           ProductIds::SentrovaSpecialOffer, "crisis_alert"),
        AddOffer<PremiumItemsSpecialOfferView>(offers, "PremiumToolsOffer", "shop.offer_premium_tools",
                                               ProductIds::PremiumToolsSpecialOffer, "local_fire_department"),
        AddOffer<ComboPackSpecialOfferView>(offers, "ComboOffer", "shop.offer_combo", ProductIds::ComboPackSpecialOffer,
                                            "local_offer")};
}

void AddPoster(Object& room) {
    // Its link is read from the menu, across the lounge: fewer units make its words large enough there.
    constexpr float Units = 230;
    const auto& place = lounge::Poster;
    auto& poster = AddAt(room, "Poster", place.spot);
    auto& canvas = kit::WorldCanvas(poster, "Poster", {0, 0, -0.012f}, place.size, Units);
    auto& view = canvas.GetObject().Add<multiplayer::LobbyRemoteImageView>();
    view.remoteConfig = "lobby_poster_image";
    view.image = kit::Picture(canvas, {Units * place.size.x / place.size.y, Units}, 18).Filling();
    // The poster itself opens what it advertises, as its button does.
    auto& wholePoster = view.image->GetObject().Add<mobile::NoTextRemoteConfigLinkButton>();
    wholePoster.button = kit::Tappable(*view.image).Named("Poster");
    wholePoster.buttonLinkRemoteConfigId = "lobby_right_button_link";

    auto& link = kit::BlankButton(canvas, "Poster link", kit::Dark).At(ui::TopRight, -10, -10);
    kit::Icon(link, "open_in_new", 22);
    auto& opener = link.GetObject().Add<mobile::RemoteConfigLinkButton>();
    opener.buttonInteractable = link;
    // The caption that a remote value gives is in one language; without one the button speaks the player's.
    opener.buttonText = kit::ButtonText(link, app_services::Translate("places.poster_link"), kit::Dark);
    opener.buttonTextRemoteConfigId = "lobby_right_button_text";
    opener.buttonLinkRemoteConfigId = "lobby_right_button_link";
}

void AddCrossPromotionSign(Object& room) {
    constexpr float Units = 230;
    const auto& place = lounge::CrossPromotionSign;
    auto& sign = AddAt(room, "Cross promotion", place.spot);
    auto& view = sign.Add<CrossPromoSignView>();
    auto& canvas = kit::WorldCanvas(sign, "Sign", {0, 0, -0.01f}, place.size, Units);
    view.container = canvas.GetObject();
    auto& picture = kit::Picture(canvas, {Units * place.size.x / place.size.y, Units}, 18).Filling();
    view.image = picture;
    view.button = kit::Tappable(picture).Named("Cross promotion sign");
}

}  // namespace velmora::scenes
