/*
 * Checks how the chosen skin decides which environment scene is loaded and which scenery stays.
 * Play stores the skin, opens the loading scene and then creates a SkinEnvironmentView, which
 * swaps that scene for the skin's. The tests look at the scenes left afterwards, also when the
 * environment cannot be loaded.
 */
#include "commerce/skins/skin_views.h"

#include "engine/render/model.h"
#include "foundation/scene_service/scene_service.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using foundation::scene_names::Loading;

class SkinnedScene : public GameTest {
protected:
    SkinnedScene() {
        for (const auto name : {Loading, "Day", "Night"}) Scenes::Register(name, [](Object&) {});
    }

    /// Opens a scene behind the loading screen, with that skin chosen.
    void Play(const std::string& skin, const std::string& zombieScene = "Night") {
        SkinsProvider::GetSkinsRepository()->SaveCurrentSkin({skin});
        Scenes::Load(Loading).Subscribe(subscriptions);
        Advance(100ms);
        Object::Create("Environment", [&](Object& object) {
            object.Add<SkinEnvironmentView>().environments = {{SkinsProvider::DefaultSkin(), "Day"},
                                                              {SkinsProvider::Find("Zombie"), zombieScene}};
        });
        // The loading scene must still be there now, so that its absence later is the work of the
        // view and not of a load that never happened.
        EXPECT_TRUE(Scenes::Find(Loading));
        Advance(100ms);
    }
};

TEST_F(SkinnedScene, ShowsTheSkinsEnvironmentOrElseTheDefaultOne) {
    // SentrovaGuard has no entry in the environments, so it gets the default skin's "Day".
    for (const auto& [skin, scene] : {std::pair{"Zombie", "Night"}, {"Classic", "Day"}, {"SentrovaGuard", "Day"}}) {
        Play(skin);
        EXPECT_EQ(Scenes::Active().Name(), scene) << skin;
        EXPECT_FALSE(Scenes::Find(Loading)) << skin;
    }
}

TEST_F(SkinnedScene, TheLoadingScreenGoesEvenWhenTheEnvironmentFails) {
    // "Lost" is never registered, so loading it fails.
    Play("Zombie", "Lost");
    EXPECT_FALSE(Scenes::Find(Loading));
}

TEST_F(SkinnedScene, AnEnvironmentThatCannotBeBuiltIsLeftOutAndPlayGoesOn) {
    // The floor is built before the plant fails on its missing model. The scene must not be left
    // standing half built.
    Scenes::Register("Broken", [](Object& scene) {
        scene.AddChild("Floor");
        scene.AddChild("Plant").With(Model("terminal/no_such_plant"));
    });
    Play("Zombie", "Broken");
    EXPECT_FALSE(Scenes::Find("Broken"));
    EXPECT_FALSE(Scenes::Find(Loading));
    EXPECT_THAT(Logged(LogType::Error), testing::Contains(testing::StartsWith("Failed to load scene (")));
}

TEST_F(SkinnedScene, KeepsOnlyTheCurrentSkinsScenery) {
    const auto sceneryOf = [](std::string_view skin) -> Ref<Object> {
        return Object::Create(
            "Scenery", [&](Object& object) { object.Add<DestroyNotSkinView>().skin = SkinsProvider::Find(skin); });
    };
    const auto classic = sceneryOf("Classic"), zombie = sceneryOf("Zombie");
    Advance(100ms);
    // A Ref turns false once its object is destroyed, so the two references tell which scenery is
    // left.
    EXPECT_TRUE(classic);
    EXPECT_FALSE(zombie);
}

}  // namespace
}  // namespace velmora::commerce
