#include "scenes/lobby/lobby.h"

#include "engine/render/camera.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "scenes/app_services/rating_panel.h"
#include "scenes/hud/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/places/lounge.h"

namespace velmora::scenes {

void BuildLobby(Object& scene) {
    AddLounge(scene);
    auto& camera = scene.AddChild("Camera").SetLocalPose(lounge::MenuView.spot.ToPose()).Add<Camera>();
    camera.fieldOfView = lounge::MenuView.fieldOfView;

    auto& menu = kit::Screen(scene, "LobbyMenu");
    auto& play = kit::HeroButton(menu, "common.play", "play_arrow").At(ui::Bottom, 0, 2 * kit::Margin).Named("Play");
    play.GetObject().Add<multiplayer::PlaySkinnedButton>().button = play;
    // The other modes sit side by side in the corner, clear of the main button.
    auto& modes = kit::Row(menu).At(ui::BottomRight, -kit::Margin, kit::Margin);
    auto& match = kit::TileButton(modes, "common.match", "groups").Named("Match");
    auto& versus = match.GetObject().Add<multiplayer::PlaySkinnedButton>();
    versus.button = match;
    versus.gameMode = waves::GameMode::Multiplayer;
    auto& bombs = kit::TileButton(modes, "round.bomb_mode", "warning").Named("Bomb mode");
    auto& bombMode = bombs.GetObject().Add<multiplayer::PlayButton>();
    bombMode.button = bombs;
    bombMode.gameMode = waves::GameMode::Sentrova;
    bombMode.sceneName = foundation::scene_names::GameplaySentrova;
    AddSettings(scene, menu, SettingsPlace::Lobby).At(ui::TopRight, -kit::Margin, -kit::Margin);
    AddRatingPanel(scene, kit::TileButton(menu, "rating.open", "star").At(ui::BottomLeft, kit::Margin, kit::Margin));
    AddRatingReward(scene, lounge::RatingReward);
}

}  // namespace velmora::scenes
