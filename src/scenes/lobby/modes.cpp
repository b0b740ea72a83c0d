#include "app_services/api/feature_toggles.h"
#include "app_services/feature_toggles/fixture_enablers.h"
#include "commerce/api/skins.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/shop/shop_parts.h"

namespace velmora::scenes {
namespace {

using waves::GameMode;

/// The skin whose matches bring terrorists.
constexpr std::string_view BombSquadSkin = "SentrovaGuard";
/// The haunted terminal's skin, whose matches bring the dead.
constexpr std::string_view HauntedSkin = "Zombie";
constexpr float PanelWidth = 720;
constexpr float CardHeight = 80;
constexpr float GreetingWidth = 640;
/// Over the head of the officer at the reception, who stands in the middle of the menu's view.
constexpr float GreetingLift = 30;

/// One way to play: its icon, its name over a line that says what it is, and what starts it on the right.
ui::Layout& AddModeCard(ui::Layout& list, std::string_view icon, std::string_view titleKey, std::string_view textKey) {
    auto& card = kit::Card(list, std::string(titleKey)).Tall(CardHeight).Padded(18, 10).Gap(16);
    kit::Icon(card, icon, 44, palette::Yellow);
    auto& words = kit::Column(card, 2).Growing();
    kit::Label(words, titleKey, kit::Strong).OneLine().Aligned(ui::Left);
    kit::Label(words, textKey, kit::Caption).Aligned(ui::Left);
    return kit::Row(card, 8);
}

ui::Button& AddStart(ui::Layout& row, std::string name) {
    return kit::Button(row, "common.play", "play_arrow", kit::Approve).Named(std::move(name));
}

/// A match in a terminal of its own, on a card that its toggle shows.
MatchStart AddToggledMatch(ui::Layout& card, std::string toggle, std::string name, std::string_view skin) {
    card.GetObject().Parent()->Add<app_services::FeatureToggleFixtureEnabler>(std::move(toggle));
    auto& start = AddStart(card, std::move(name));
    auto& play = start.GetObject().Add<multiplayer::PlaySkinnedButton>();
    play.button = start;
    play.gameMode = GameMode::Multiplayer;
    play.skin = commerce::SkinsProvider::Find(skin);
    return {start, play};
}

/// A speech bubble with a badge, a title and a line, shown or hidden as a whole.
Object& AddGreeting(ui::Group& place, std::string name, std::string_view icon, Color badge, const std::string& title,
                    const std::string& text) {
    auto& card = kit::Card(place, std::move(name), palette::Navy).Wide(GreetingWidth).Padded(18, 12).Gap(14);
    card.At(ui::Bottom).Hidden();
    card.GetObject().Get<ui::Image>()->Bordered(3, badge);
    kit::PopIn(card);
    // The tail points down at the officer, whose words these are.
    kit::Icon(card, "arrow_drop_down", 96, palette::Navy).At(ui::Bottom, 0, -56);
    kit::Badge(card, icon, badge, 56);
    auto& words = kit::Column(card, 2).Growing();
    kit::Label(words, title, kit::Heading).OneLine().Aligned(ui::Left);
    kit::Label(words, text, kit::Body).Aligned(ui::Left);
    return card.GetObject();
}

}  // namespace

void AddGameModes(Object& scene, ui::Layout& row) {
    auto& opener = kit::TileButton(row, "lobby.modes", "sports_esports").Named("Modes");
    const auto popup = kit::Popup(scene, "Modes panel", "lobby.modes_title", PanelWidth);
    popup.root.SetActive(false);
    auto& list = kit::Column(popup.panel, 8);

    auto& classic =
        AddStart(AddModeCard(list, "flight_takeoff", "lobby.classic", "lobby.classic_text"), "Play classic");
    auto& checkpoint = classic.GetObject().Add<multiplayer::PlaySkinnedButton>();
    checkpoint.button = classic;
    checkpoint.gameMode = GameMode::Classic;

    // The haunted terminal is an expansion: bought here, or played once it is the player's.
    const auto& zombies = Expansions().front();
    AddSaleOrUse(AddModeCard(list, zombies.icon, zombies.key, "lobby.zombie_text"), zombies, "Modes");

    auto& bombs = AddStart(AddModeCard(list, "warning", "round.bomb_mode", "lobby.bomb_text"), "Bomb mode");
    auto& bombMode = bombs.GetObject().Add<multiplayer::PlayButton>();
    bombMode.button = bombs;
    bombMode.gameMode = GameMode::Sentrova;
    bombMode.sceneName = foundation::scene_names::GameplaySentrova;

    auto& match = AddStart(AddModeCard(list, "groups", "common.match", "lobby.match_text"), "Match");
    auto& versus = match.GetObject().Add<multiplayer::PlaySkinnedButton>();
    versus.button = match;
    versus.gameMode = GameMode::Multiplayer;

    // The same match in the guards' terminal, whose lines bring bombs to every gate, where the toggle offers it.
    const MatchStart squad =
        AddToggledMatch(AddModeCard(list, "security", "lobby.bomb_match", "lobby.bomb_match_text"),
                        app_services::FeatureTogglesIds::IsStvMultiplayerEnabled, "Bomb squad match", BombSquadSkin);

    // The match in the haunted terminal, where the toggle offers it, for the officers whose expansion it is.
    auto& hauntedCard = AddModeCard(list, "nights_stay", "lobby.zombie_match", "lobby.zombie_match_text");
    const MatchStart haunted = AddToggledMatch(hauntedCard, app_services::FeatureTogglesIds::IsZombieMultiplayerEnabled,
                                               "Haunted match", HauntedSkin);
    AddSale(hauntedCard, zombies, "Modes").whileOwned = {haunted.button.GetObject()};
    AddMatchClosedNotice(scene, {{match, versus}, squad, haunted});

    auto& selection = opener.GetObject().Add<multiplayer::SelectGameModeButton>();
    selection.button = opener;
    selection.selectGameMode = popup.root;
    selection.closeButton = kit::CloseButton(popup.panel).Named("Close modes");
}

void AddGreetings(ui::Canvas& menu) {
    auto& place = kit::Group(menu, "Greetings").At(ui::Center, 0, GreetingLift).Sized(GreetingWidth, 1);
    place.blocksTouches = false;
    auto& view = place.GetObject().Add<multiplayer::LobbyView>();
    view.firstViewContainer =
        AddGreeting(place, "First visit", "waving_hand", palette::Sky, "lobby.first_title", "lobby.first_text");
    view.replayViewContainer =
        AddGreeting(place, "After a defeat", "replay", palette::Yellow, "lobby.replay_title", "lobby.replay_text");
}

}  // namespace velmora::scenes
