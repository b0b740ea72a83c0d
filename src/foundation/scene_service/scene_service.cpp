/*
 * Runs scene changes one at a time, from request to announcement, and reports them to analytics.
 * Both load methods pass through Accept, which turns a request down or claims the service by
 * setting isLoadingScene_, and both end in LoadTarget, which releases it after the scene has
 * settled. The start and finish subjects come from the locator, so listeners can subscribe without
 * holding the service.
 */
#include "foundation/scene_service/scene_service.h"

#include <map>
#include <set>

#include "app_services/api/analytics.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/locator/provider.h"

namespace velmora::foundation {
namespace {

using namespace scene_names;

constexpr auto SettleTime = 500ms;

const std::set<std::string> PlayScenes = {Main, MainSkineable, GameplaySentrova, Multiplayer};

// LoadTarget looks its target up with at(), which throws for a missing key, so a scene loaded
// through this service needs an entry here.
const std::map<std::string, std::string> ViewEvents = {
    {Preload, "view_preload"},
    {Main, "view_main"},
    {MainSkineable, "view_main"},
    {Lobby, "view_lobby"},
    {LobbySentrova, "view_lobby_sentrova"},
    {GameplaySentrova, "view_gameplay_sentrova"},
    {Multiplayer, "view_multiplayer"},
    {LobbyV2, "view_lobby_v2"},
};

class SceneManagerService final : public ISceneManagerService {
public:
    SceneManagerService() { analytics_->SetScene(currentScene_); }

    void LoadScene(std::string sceneName, LoadSceneMode mode) override {
        if (!Accept(sceneName)) return;
        Tag("view_loading");
        onStartLoadingScreen_.OnNext();
        LoadBehindLoadingScene(sceneName, mode).Start(load_);
    }

    void LoadSceneDirectly(std::string sceneName) override {
        if (!Accept(sceneName)) return;
        onStartLoadingScreen_.OnNext();
        LoadTarget(sceneName, LoadSceneMode::Single).Start(load_);
    }

    // Asks the engine, while GetActiveSceneName reads currentScene_, which changes after the
    // settle time; during a load the two can differ.
    int GetActiveSceneBuildIndex() const override { return Scenes::BuildIndex(Scenes::Active().Name()); }
    std::string GetActiveSceneName() const override { return currentScene_; }
    bool IsOnStartingScene() const override { return currentScene_ == Preload; }
    bool IsLoadingScene() const override { return isLoadingScene_; }
    void TagPreloadScene() override { Tag(ViewEvents.at(Preload)); }
    void UnloadLoadingScene() override { Scenes::Unload(Loading); }

    bool IsLoadingOrAt(std::string_view sceneName) const override {
        return currentScene_ == sceneName || loadingScene_ == sceneName;
    }

private:
    bool Accept(const std::string& target) {
        // A load of Lobby under way turns away Main but not Preload, whose request goes on to
        // cancel the running task through load_.Clear().
        if (isLoadingScene_ && target != Preload) return false;
        load_.Clear();
        loadingScene_ = target;
        isLoadingScene_ = true;
        return true;
    }

    Task<> LoadBehindLoadingScene(std::string target, LoadSceneMode mode) {
        co_await Scenes::Load(Loading);
        // Written for each target, so a lobby load also resets a true left by an earlier play
        // scene. For a play scene the wait for its assets comes before the target is loaded.
        loadState_->IsLoadingGameScene = PlayScenes.contains(target);
        co_await rx::NextFrame();
        if (loadState_->IsLoadingGameScene) co_await loadState_->BeforePlayAssetsCompleted;
        co_await LoadTarget(target, mode);
    }

    Task<> LoadTarget(std::string target, LoadSceneMode mode) {
        co_await Scenes::Load(target, mode);
        co_await rx::Timer(SettleTime);
        // The state is updated before the announcement, so a listener reads the new name and may
        // ask for the next scene at once; with isLoadingScene_ still set, Accept would drop that
        // request.
        currentScene_ = target;
        analytics_->SetScene(target);
        isLoadingScene_ = false;
        onFinishLoadingScene_.OnNext(target);
        Tag(ViewEvents.at(target));
    }

    void Tag(std::string_view event) { analytics_->TagEvent(app_services::EventCategories::Navigation, event); }

    const Subject<> onStartLoadingScreen_ = NimbelSceneManagerProvider::GetOnStartLoadingScreen();
    const Subject<std::string> onFinishLoadingScene_ = NimbelSceneManagerProvider::GetOnFinishLoadingScene();
    const std::shared_ptr<app_services::IAmplitudeService> analytics_ =
        app_services::AmplitudeProvider::GetAmplitudeService();
    const std::shared_ptr<ShelvablesLoadState> loadState_ = ShelvablesHelperProvider::GetShelvablesLoadState();
    std::string currentScene_ = Scenes::Active().Name();
    std::optional<std::string> loadingScene_;
    bool isLoadingScene_ = false;
    CompositeDisposable load_;
};

}  // namespace

std::shared_ptr<ISceneManagerService> NimbelSceneManagerProvider::GetSceneManagerService() {
    return Provider::Service<SceneManagerService>();
}

Subject<> NimbelSceneManagerProvider::GetOnStartLoadingScreen() {
    return Provider::Shared<Subject<>>("NimbelSceneManagerProvider.OnStartLoadingScreen");
}

Subject<std::string> NimbelSceneManagerProvider::GetOnFinishLoadingScene() {
    return Provider::Shared<Subject<std::string>>("NimbelSceneManagerProvider.OnFinishLoadingScene");
}

}  // namespace velmora::foundation
