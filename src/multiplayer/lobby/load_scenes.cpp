/*
 * Starts a game by recording its mode, sending a play_button event and loading a scene, in that
 * order. LoadGameplay also saves the skin and derives the scene from the mode, while LoadGameScene
 * takes the scene from its caller. ReloadGameplay reads the recorded mode back and only loads, so
 * a restart sends no event.
 */
#include "multiplayer/lobby/load_scenes.h"

#include "app_services/api/analytics.h"
#include "engine/core/enum_names.h"
#include "foundation/scene_service/scene_service.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

using waves::GameMode;

// With a skin named Desert, Multiplayer is tracked as "Multiplayer - Desert" and Skinned as
// "Desert"; other modes give their enum name and ignore the skin.
std::string TrackedName(GameMode gameMode, const commerce::Skin& skin) {
    if (gameMode == GameMode::Multiplayer) return fmt::format("{0} - {1}", EnumName(gameMode), skin.skinName);
    return gameMode == GameMode::Skinned ? skin.skinName : std::string(EnumName(gameMode));
}

void Load(const std::string& sceneName, bool additive) {
    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(
        sceneName, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
}

void Play(GameMode gameMode, const std::string& sceneName, bool additive, const app_services::Properties& properties) {
    waves::WavesProvider::GameModeRepository()->SetCurrentGameMode(gameMode);
    app_services::TagEvent(app_services::EventCategories::Gameplay, "play_button", properties);
    Load(sceneName, additive);
}

}  // namespace

void LoadGameplay(GameMode gameMode, commerce::SkinPtr skin) {
    const auto skins = commerce::SkinsProvider::GetSkinsRepository();
    // Must come before the skin is dereferenced for saving and tracking below.
    if (!skin) skin = skins->GetDefaultSkin();
    skins->SaveCurrentSkin(*skin);
    Play(gameMode, GetSceneName(gameMode), IsAdditiveLoading(gameMode), {{"game_mode", TrackedName(gameMode, *skin)}});
}

void LoadGameScene(const std::string& sceneName, bool loadAdditive, GameMode gameMode) {
    Play(gameMode, sceneName, loadAdditive, {});
}

void ReloadGameplay() {
    const auto gameMode = waves::WavesProvider::GameModeRepository()->GetCurrentGameMode();
    Load(GetSceneName(gameMode), IsAdditiveLoading(gameMode));
}

void LoadLobbyScene() { Load(foundation::scene_names::LobbyV2, false); }

}  // namespace velmora::multiplayer
