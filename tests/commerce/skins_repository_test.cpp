/*
 * Checks that the chosen skin outlives a Provider flush, and that a stored id outside the
 * catalogue gives the default skin.
 */
#include "commerce/api/skins.h"
#include "engine/device/preferences.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using CurrentSkin = GameTest;

TEST_F(CurrentSkin, SurvivesARestartAndFallsBackWhenItHasLeftTheCatalogue) {
    // Asks the provider anew each time, so no repository from before the flush is kept.
    const auto current = [] { return SkinsProvider::GetSkinsRepository()->GetCurrentSkin(); };
    EXPECT_EQ(current(), SkinsProvider::DefaultSkin());

    SkinsProvider::GetSkinsRepository()->SaveCurrentSkin({"Zombie"});
    Provider::Flush();
    EXPECT_EQ(current(), SkinsProvider::Find("Zombie"));

    Preferences::SetString("Velmora.Vantrel.CurrentSkin", "Retired");
    EXPECT_EQ(current(), SkinsProvider::DefaultSkin());
}

}  // namespace
}  // namespace velmora::commerce
