/*
 * Checks the mobile start-up step, the stored sound switches and the components that show, hide or
 * destroy scene objects by platform. The platform cases share a fixture whose Build sets the
 * global platform, creates a scene object carrying the components, and puts the platform back to
 * MOBILE before the test looks. What is switched on or off is read from object references held by
 * the fixture, while what may be destroyed is looked up by name.
 */
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/screen.h"
#include "foundation/settings/environment.h"
#include "mobile/api/mobile_state.h"
#include "mobile/setup/mobile_set_up_runtime.h"
#include "mobile/setup/platform_switches.h"
#include "mobile/setup/settings_repository.h"
#include "mobile/widgets/scene_widgets.h"
#include "support/game_test.h"

namespace velmora::mobile {
namespace {

using MobileSetUp = GameTest;

TEST_F(MobileSetUp, TheStartUpStepAsksForNinetyFramesAtTheHighestQualityBeforeAnyCameraNode) {
    EXPECT_EQ(MobileProvider::GetCurrentCameraNode().Value(), -1);
    // Starts from level 0, so that reaching the highest level below is the step's own doing and
    // not what was set before.
    Screen::SetQualityLevel(0);
    const auto& done = Record(Object::Create("Runtime").Add<MobileSetUpRuntime>().Initialize());
    Step();
    EXPECT_THAT(done, ::testing::SizeIs(1));
    EXPECT_EQ(Device::Get().targetFrameRate, 90);
    EXPECT_FALSE(Device::Get().verticalSync);
    EXPECT_EQ(Screen::QualityLevel(), Screen::HighestQuality);
}

TEST_F(MobileSetUp, TheSoundSwitchesStartOnAndAnyPositiveValueIsOn) {
    PlayerPrefSettingsRepository switches;
    EXPECT_TRUE(switches.IsMusicOn() && switches.IsSFXOn());
    switches.SaveMusicOn(false);
    // Read with a default of 1, so the 0 can only come from a stored value, not from the fallback.
    EXPECT_EQ(Preferences::GetInt("IsMusicOn", 1), 0);
    EXPECT_FALSE(switches.IsMusicOn());
    EXPECT_TRUE(switches.IsSFXOn());
    // Goes round the repository to store a number other than 0 and 1: 5 must still read as on.
    Preferences::SetInt("IsMusicOn", 5);
    EXPECT_TRUE(switches.IsMusicOn());
}

/// What each edition switches, built on the platform given. Destroyed objects are looked for by name.
class PlatformSwitches : public GameTest {
protected:
    void Build(foundation::Platform platform) {
        foundation::CurrentPlatform::Set(platform);
        Object::Create("Scene", [this](Object& scene) {
            auto& byPlatform = scene.Add<EnableByPlatform>();
            byPlatform.mobileObject = phone;
            byPlatform.quest2Object = quest2;
            byPlatform.quest3Object = quest3;
            scene.Add<EnableOnMobile>().gameObjects = {inactive};
            auto& destroyer = scene.Add<ObjectDestroyerByPlatform>();
            destroyer.vrObjects = {Object::Create("Headset only")};
            destroyer.mobileObjects = {Object::Create("Phone only")};
            auto& switcher = scene.Add<ObjectSwitcherByPlatform>();
            switcher.vrObjects = {headsetShown};
            switcher.mobileObjects = {phoneShown};
            Object::Create("Not on the phone").Add<DisableOnMobile>();
            onlyOnThePhone.Add<DisableOnNotMobile>();
        });
        // The platform is global and must not outlast the build. The frame that follows already
        // runs as MOBILE, so the headset expectations hold only if the components made their
        // choice while the scene object was being built.
        foundation::CurrentPlatform::Set(foundation::Platform::MOBILE);
        Step();
    }
    static bool Exists(std::string_view name) { return bool(Scenes::FindObject(name)); }

    // These exist before Build runs, so the components can be pointed at them and the tests can go
    // on asking for their state.
    Object& phone = Object::Create("Phone");
    Object& quest2 = Object::Create("Quest 2");
    Object& quest3 = Object::Create("Quest 3");
    // Inactive from the start, so finding it active later shows that EnableOnMobile acted.
    Object& inactive = Object::Create("Inactive").SetActive(false);
    Object& headsetShown = Object::Create("Headset shown");
    Object& phoneShown = Object::Create("Phone shown");
    Object& onlyOnThePhone = Object::Create("Only on the phone");
};

TEST_F(PlatformSwitches, ThePhoneKeepsOnlyItsOwnVariants) {
    Build(foundation::Platform::MOBILE);
    EXPECT_TRUE(phone.IsActive() && !quest2.IsActive() && !quest3.IsActive());
    EXPECT_TRUE(inactive.IsActive());
    EXPECT_FALSE(Exists("Headset only"));
    EXPECT_TRUE(Exists("Phone only"));
    EXPECT_TRUE(!headsetShown.IsActive() && phoneShown.IsActive());
    EXPECT_FALSE(Exists("Not on the phone"));
    EXPECT_TRUE(onlyOnThePhone.IsActive());
}

TEST_F(PlatformSwitches, AHeadsetKeepsItsOwnAndThisBuildsIsTheNewerModel) {
    Build(foundation::Platform::OCULUS);
    // OCULUS alone does not tell the two headset objects apart; the one in quest3Object is the one
    // that stays.
    EXPECT_TRUE(!phone.IsActive() && !quest2.IsActive() && quest3.IsActive());
    EXPECT_TRUE(Exists("Headset only"));
    EXPECT_FALSE(Exists("Phone only"));
    EXPECT_TRUE(headsetShown.IsActive() && !phoneShown.IsActive());
    EXPECT_FALSE(onlyOnThePhone.IsActive());
}

}  // namespace
}  // namespace velmora::mobile
