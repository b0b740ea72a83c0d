#include "scenes/lobby/lobby.h"

#include "commerce/expansions/carousel.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/audio/sounds.h"
#include "mobile/lobby/lobby_screens.h"
#include "mobile/widgets/scene_widgets.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "multiplayer/lobby/lobby_widgets.h"
#include "scenes/app_services/rating_panel.h"
#include "scenes/hud/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/props.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

/// Where the camera is when the lobby opens, in the space of the menu view: back and up, looking down a little.
Pose OpeningPose() { return {{0, 0.9f, -2.2f}, Euler(10, 0, 0)}; }

void Hide(ui::Canvas& screen) { screen.GetObject().SetActive(false); }

/// The first expansion that the player can still get, beside the play button.
void AddCarousel(ui::Canvas& menu) {
    auto& column = kit::Column(menu, 8).At(ui::BottomRight, -kit::Margin, kit::Margin).Named("Carousel");
    auto& carousel = column.GetObject().Add<commerce::GameExpansionCarrouselScreen>();
    carousel.content = column.GetObject();
    carousel.highlightAnchor = kit::Column(column, 8).Named("Highlight").GetObject();
    carousel.defaultAnchor = kit::Column(column, 8).Named("Others").GetObject();
    carousel.defaultSlots = 0;
    // On the scene: the carousel goes once the last expansion is had, while the sound of its purchase is heard.
    const Ref<foundation::ILocalizedAudio> sound =
        foundation::AddSound(menu.GetObject().SceneRoot(), "fx/purchase", {.positional = false});
    for (const auto& expansion : Expansions()) {
        carousel.items.push_back({expansion.productId,
                                  {expansion.productId},
                                  ExpansionCard(expansion, true, "Carousel", sound),
                                  ExpansionCard(expansion, false, "Carousel", sound)});
    }
}

}  // namespace

void AddWelcome(Object& room) {
    constexpr float Units = 60;
    /// Two lines of a name at this share of its size still read as 16 pixels from the menu.
    constexpr float LongNameScale = 0.54f;
    auto& canvas = kit::WorldCanvas(AddAt(room, "Welcome", lounge::WelcomeBoard.spot), "Greeting", {},
                                    lounge::WelcomeBoard.size, Units);
    // The greeting stays when there is no name to show. The sign is the front's whole width, so that the longest
    // name reads from the menu over two lines.
    auto& pill = kit::Pill(canvas, "Greeting", palette::Navy).Filling().Padded(12, 2);
    kit::Icon(pill, "flight_takeoff", 34, palette::Yellow);
    auto& lines = kit::Column(pill, 0).Across(ui::Align::Stretch).Growing();
    kit::Label(lines, "places.welcome", {16, ui::Typeface::Bold, palette::Yellow}).OneLine();
    auto& welcome = canvas.GetObject().Add<multiplayer::LobbyWelcomeScreen>();
    auto& name = kit::Name(lines, {26, ui::Typeface::Black, palette::Paper}).Growing();
    name.minScale = LongNameScale;
    welcome.playerName = name.GetObject();
    welcome.playerNameText = name;
}

LobbyStop AddStop(const LobbyTour& tour, std::string name, Object& parent, const Pose& local) {
    auto& spot = parent.AddChild(name).SetLocalPose(local);
    auto& screen = kit::Screen(tour.scene, name + "View", kit::order::Menu);
    Hide(screen);
    AddCoinCounter(screen).At(ui::TopLeft, kit::Margin + 76, -kit::Margin);
    const LobbyStop stop{screen, spot};
    AddPassage(tour, stop, tour.menu,
               kit::IconButton(screen, "arrow_back").At(ui::TopLeft, kit::Margin, -kit::Margin).Named("Back"));
    return stop;
}

void AddPassage(const LobbyTour& tour, const LobbyStop& from, const LobbyStop& to, ui::Button& opener) {
    auto& passage = opener.GetObject().Add<multiplayer::TransferPositionView>();
    passage.button = opener;
    passage.actorTransform = tour.rig;
    passage.destinyPositionTransform = to.spot;
    passage.destiny = "view_lobby_" + text::ToLower(to.spot.Name());
    passage.source = text::ToLower(from.spot.Name());
    const Ref<Object> hidden = from.screen.GetObject(), shown = to.screen.GetObject();
    // The passage carries the rig to the view; the phone's camera, which nobody turns by hand, is turned to it here.
    const Ref<Object> rig = tour.rig, view = to.spot;
    opener.OnClick().Subscribe(opener, [hidden, shown, rig, view] {
        rig->SetRotation(view->Rotation());
        hidden->SetActive(false);
        shown->SetActive(true);
    });
}

void BuildLobby(Object& scene) {
    const auto corner = AddLounge(scene);
    auto& room = *corner.root.Parent();
    auto& rig = scene.AddChild("CameraRig").SetPose(lounge::MenuView.spot.ToPose());
    auto& camera = rig.AddChild("Camera").SetLocalPose(OpeningPose()).Add<Camera>();
    camera.fieldOfView = lounge::MenuView.fieldOfView;
    camera.GetObject().Add<mobile::EnablePostProcessingOnQualityLevel>().qualityLevel = Screen::HighestQuality;

    auto& menu = kit::Screen(scene, "LobbyMenu", kit::order::Menu);
    auto& glide = rig.Add<mobile::LobbyMenuView>();
    glide.canvas = menu;
    glide.camera = camera;
    glide.idleStartPosition = {};

    auto& play = kit::HeroButton(menu, "common.play", "play_arrow").At(ui::Bottom, 0, 2 * kit::Margin).Named("Play");
    play.GetObject().Add<multiplayer::PlaySkinnedButton>().button = play;
    // The rating and the other modes wait at the top, beside the settings. Beside the places, the row would reach
    // the play button in the longer languages.
    auto& modes = kit::Row(menu).At(ui::TopRight, -kit::Margin - 76, -kit::Margin);
    AddRatingPanel(scene, kit::TileButton(modes, "rating.open", "star"));
    AddGameModes(scene, modes);
    AddGreetings(menu);
    AddSettings(scene, menu, SettingsPlace::Lobby).At(ui::TopRight, -kit::Margin, -kit::Margin);
    AddCoinCounter(menu).At(ui::TopLeft, kit::Margin, -kit::Margin);
    AddCarousel(menu);

    auto& places = kit::Row(menu).At(ui::BottomLeft, kit::Margin, kit::Margin);
    auto& ranking = kit::TileButton(places, "places.ranking", "emoji_events").Named("Ranking");
    auto& wardrobe = kit::TileButton(places, "places.wardrobe", "checkroom").Named("Wardrobe");
    auto& extras = kit::TileButton(places, "places.extras", "stars").Named("Extras");
    auto& shop = AddShopScreen(scene);
    kit::TileButton(places, "common.shop", "storefront").Named("Shop").OnClick().Subscribe(shop, [&shop] {
        shop.Show();
    });
    const LobbyTour tour{scene, rig, {menu, scene.AddChild("Menu").SetPose(lounge::MenuView.spot.ToPose())}};

    AddPassage(tour, tour.menu, AddStop(tour, "Ranking", scene, lounge::LeaderboardView.spot.ToPose()), ranking);
    AddRankingBoard(room);
    AddWardrobe(tour, corner, wardrobe);
    AddStands(tour, extras);
    AddWelcome(room);
    AddPoster(room);
    AddCrossPromotionSign(room);
    AddOffers(scene);
    AddNoEnoughCoinsPopup(scene);
    AddRatingReward(scene, lounge::RatingReward);
}

}  // namespace velmora::scenes
