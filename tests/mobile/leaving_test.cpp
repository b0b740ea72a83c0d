/*
 * Leaves a running game mode by the settings' restart or by the tutorial's skip, and checks that
 * the same mode comes back in its own scene. The fixture sets the current mode before it builds
 * the interface, and the tests then go through the dialogs by tapping buttons by name. Both ways
 * end in the same check, which follows the scene service from the start of the load to the active
 * scene.
 */
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "mobile/tutorial/mobile_tutorial_screens.h"
#include "round/api/tutorial.h"
#include "scenes/hud/settings.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::mobile {
namespace {

using waves::GameMode;
using waves::WavesProvider;
namespace kit = scenes::kit;

// One row of the test's parameters: the mode to start in and what must be found after leaving it.
struct Mode {
    GameMode gameMode;
    const char* scene;
    /// Only an additive load leaves the loading scene for the game to take down.
    bool additive;
};

/// The two ways to start a mode again from inside it: the settings' restart and the tutorial's skip.
class Leaving : public GameTest, public ::testing::WithParamInterface<Mode> {
protected:
    Leaving() {
        // The scenes are registered with empty builders, so a load can be followed by name without
        // building a real game.
        for (const char* name : {"Loading", "LobbyV2", "Main", "MainSkineable", "GameplaySentrova"})
            Scenes::Register(name, [](Object&) {});
        Object::Create("Download").Add<foundation::ShelvablesPreloadRuntime>().Initialize().Subscribe(subscriptions);
        WavesProvider::GameModeRepository()->SetCurrentGameMode(GetParam().gameMode);

        Object::Create("Hud", [this](Object& hud) {
            auto& screen = kit::Screen(hud, "Screen");
            scenes::AddSettings(hud, screen, scenes::SettingsPlace::SinglePlay);
            const auto& question = scenes::AddConfirmation(hud, "Skip", "hud.skip_title", "hud.skip_text");
            skip = hud.AddChild("Skip tutorial").Add<SkipFTUEButton>();
            skip->button = kit::Button(screen, "hud.skip", "skip_next");
            skip->confirmationPopup = question.GetObject();
            // The skip button asks first: its popup and accept button come from the confirmation
            // built above, whose name also begins that of the button tapped as "Skip yes".
            skip->confirmationButton = question.acceptButton;
        });
        Step();
    }

    // The wave is stored in the service before the event goes out, so a listener that asks the
    // service for the current wave gets the new one.
    static void SpawnWave(waves::WaveType type) {
        const waves::WaveData wave{.waveNumber = 1, .waveType = type};
        WavesProvider::GetWaveService()->SetCurrentWave(wave);
        WavesProvider::OnSpawnNewWaveEvent().OnNext({wave});
    }
    static bool CanTap(std::string_view name) {
        const auto tappables = ui::Interface::Get().Tappables();
        return std::ranges::any_of(tappables, [&](const ui::Tappable& tappable) { return tappable.name == name; });
    }

    void ExpectTheModeAgain() {
        const Mode& mode = GetParam();
        // Checked before any time passes, so the tap itself must have started the load; the scene
        // must be active two seconds later.
        EXPECT_TRUE(scenes->IsLoadingOrAt(mode.scene));
        Advance(2s);
        EXPECT_EQ(scenes->GetActiveSceneName(), mode.scene);
        // The loading scene must remain after an additive load and be gone after a plain one.
        EXPECT_EQ(Scenes::Find("Loading") != nullptr, mode.additive);
    }

    const std::shared_ptr<foundation::ISceneManagerService> scenes =
        foundation::NimbelSceneManagerProvider::GetSceneManagerService();
    Ref<SkipFTUEButton> skip;
};

TEST_P(Leaving, ARestartPlaysTheSameModeInItsOwnScene) {
    TapButton("settings");
    TapButton("common.restart");
    TapButton("Leave yes");
    ExpectTheModeAgain();
}

TEST_P(Leaving, TheSkipButtonStandsOnlyInATutorialWaveAndSkipsIntoTheSameMode) {
    SpawnWave(waves::WaveType::BaseMechanicsFTUE);
    Step();
    EXPECT_TRUE(CanTap("hud.skip"));
    // The button must go as soon as the tutorial wave ends, without waiting for the next wave.
    WavesProvider::OnFinishWaveEvent().OnNext({});
    Step();
    EXPECT_FALSE(CanTap("hud.skip"));
    SpawnWave(waves::WaveType::BaseGameplay);
    Step();
    EXPECT_FALSE(CanTap("hud.skip"));

    SpawnWave(waves::WaveType::BaseMechanicsFTUE);
    Step();
    TapButton("hud.skip");
    TapButton("Skip yes");
    // Skipping counts as completing the tutorial.
    EXPECT_TRUE(round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::BasicMechanics));
    ExpectTheModeAgain();
}

// The mode's name becomes part of the test's name, so a failure shows which mode it was.
INSTANTIATE_TEST_SUITE_P(EachMode, Leaving,
                         ::testing::Values(Mode{GameMode::Classic, "Main", false},
                                           Mode{GameMode::Skinned, "MainSkineable", true},
                                           Mode{GameMode::Sentrova, "GameplaySentrova", false}),
                         [](const auto& info) { return std::string(EnumName(info.param.gameMode)); });

}  // namespace
}  // namespace velmora::mobile
