#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"

namespace velmora::foundation {

namespace scene_names {
constexpr const char* Preload = "Preload";
constexpr const char* Loading = "Loading";
constexpr const char* Main = "Main";
constexpr const char* MainSkineable = "MainSkineable";
constexpr const char* Lobby = "Lobby";
constexpr const char* GameplaySentrova = "GameplaySentrova";
constexpr const char* LobbySentrova = "LobbySentrova";
constexpr const char* Multiplayer = "Multiplayer";
/// Where a game starts and a match or a game over returns to.
constexpr const char* LobbyV2 = "LobbyV2";
constexpr const char* MainMobile = "Main_mobile";
}  // namespace scene_names

/// Every change of scene goes through here. A request made while another is under way is dropped, except one for
/// "Preload": a restart abandons the pending load.
class ISceneManagerService {
public:
    virtual ~ISceneManagerService() = default;

    /// By way of the "Loading" scene. After an additive load the caller unloads that with UnloadLoadingScene.
    virtual void LoadScene(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Single) = 0;
    virtual void LoadSceneDirectly(std::string sceneName) = 0;
    virtual int GetActiveSceneBuildIndex() const = 0;
    /// The scene that last finished loading.
    virtual std::string GetActiveSceneName() const = 0;
    virtual bool IsOnStartingScene() const = 0;
    virtual void TagPreloadScene() = 0;
    virtual bool IsLoadingOrAt(std::string_view sceneName) const = 0;
    /// From a request until its finish is announced.
    virtual bool IsLoadingScene() const = 0;
    virtual void UnloadLoadingScene() = 0;
};

struct NimbelSceneManagerProvider {
    static std::shared_ptr<ISceneManagerService> GetSceneManagerService();
    static Subject<> GetOnStartLoadingScreen();
    /// The scene's name, half a second after it loaded.
    static Subject<std::string> GetOnFinishLoadingScene();
};

}  // namespace velmora::foundation
