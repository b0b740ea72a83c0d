/*
 * Loads the environment scene that fits the current skin, and removes scenery made for another
 * one.
 */
#include "commerce/skins/skin_views.h"

#include "foundation/scene_service/scene_service.h"

namespace velmora::commerce {

void SkinEnvironmentPresenter::Load(Owner& owner) const {
    // Runs after success and after failure alike, so a scene that cannot load does not leave the
    // player behind the loading screen.
    const auto finish = [] { foundation::NimbelSceneManagerProvider::GetSceneManagerService()->UnloadLoadingScene(); };
    const auto fail = [finish](const Error& error) {
        Log::Error("Failed to load scene (Failed): {}", error.ToString());
        finish();
    };
    view_.Show(SkinsProvider::GetSkinsRepository()->GetCurrentSkin()).Subscribe(owner, finish, fail);
}

Observable<Unit> SkinEnvironmentView::Show(const SkinPtr& skin) {
    const auto scene = SceneOf(skin);
    // Additive loading keeps the scenes already open. The new scene can be found and made active
    // only once it has loaded, hence the Do.
    return Scenes::Load(scene, LoadSceneMode::Additive).Do([scene] { Scenes::SetActive(*Scenes::Find(scene)); });
}

// The wanted skin is tried first over the whole list, so the default's entry is used only when the
// skin has none, wherever the two stand.
std::string SkinEnvironmentView::SceneOf(const SkinPtr& skin) const {
    for (const auto& wanted : {skin, SkinsProvider::DefaultSkin()}) {
        const auto found = std::ranges::find(environments, wanted, &EnvironmentConfig::skin);
        if (found != environments.end()) return found->scene;
    }
    return {};
}

void DestroyNotSkinPresenter::Init() const {
    if (view_.GetSkinName() != SkinsProvider::GetSkinsRepository()->GetCurrentSkin()->skinName) view_.DestroyScenery();
}

}  // namespace velmora::commerce
