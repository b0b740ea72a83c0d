#include "multiplayer/api/lobby.h"
#include "commerce/api/skins.h"
#include "engine/core/enum_names.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"

namespace velmora::multiplayer {
namespace {

using waves::GameMode;

class LobbyScenes : public GameTest {
protected:
    LobbyScenes() {
        for (const char* name : {"Loading", "LobbyV2", "Main", "MainSkineable", "Multiplayer"})
            Scenes::Register(name, [](Object&) {});
        Object::Create("Download").Add<foundation::ShelvablesPreloadRuntime>().Initialize().Subscribe(subscriptions);
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        Step();
    }

    std::string LoadedScene() {
        Advance(2s);
        return scenes->GetActiveSceneName();
    }

    const std::shared_ptr<foundation::ISceneManagerService> scenes =
        foundation::NimbelSceneManagerProvider::GetSceneManagerService();
    AnalyticsRecorder analytics;
};

struct Start {
    GameMode gameMode;
    const char* scene;
    bool additive;
    const char* skin;
    const char* tracked;
};

class EachMode : public LobbyScenes, public ::testing::WithParamInterface<Start> {};

TEST_P(EachMode, LoadsItsSceneInItsSkinAndNamesBoth) {
    const Start& start = GetParam();
    const bool skinned = start.gameMode == GameMode::Skinned || start.gameMode == GameMode::Multiplayer;
    LoadGameplay(start.gameMode, skinned ? commerce::SkinsProvider::Find("Zombie") : nullptr);

    EXPECT_EQ(LoadedScene(), start.scene);
    EXPECT_EQ(Scenes::Find("Loading") != nullptr, start.additive);
    EXPECT_EQ(waves::WavesProvider::GameModeRepository()->GetCurrentGameMode(), start.gameMode);
    EXPECT_EQ(commerce::SkinsProvider::GetSkinsRepository()->GetCurrentSkin()->skinName, start.skin);
    ASSERT_EQ(analytics.Events("gpy_play_button").size(), 1u);
    EXPECT_EQ(analytics.Events("gpy_play_button")[0]["game_mode"], start.tracked);
}

INSTANTIATE_TEST_SUITE_P(Lobby, EachMode,
                         ::testing::Values(Start{GameMode::Classic, "Main", false, "Classic", "Classic"},
                                           Start{GameMode::Skinned, "MainSkineable", true, "Zombie", "Zombie"},
                                           Start{GameMode::Multiplayer, "Multiplayer", false, "Zombie",
                                                 "Multiplayer - Zombie"}),
                         [](const auto& info) { return std::string(EnumName(info.param.gameMode)); });

TEST_F(LobbyScenes, TheLobbyGreetsANewcomerAndComfortsALoser) {
    for (const bool defeated : {false, true}) {
        LobbyProvider::GetComesFromDefeatRepository()->Set(defeated);
        auto& lobby = Object::Create("Lobby");
        auto& view = lobby.Add<LobbyView>();
        view.firstViewContainer = lobby.AddChild("First");
        view.replayViewContainer = lobby.AddChild("Replay");
        Step();
        EXPECT_EQ(view.firstViewContainer->IsActiveSelf(), !defeated);
        EXPECT_EQ(view.replayViewContainer->IsActiveSelf(), defeated);
    }
}

}  // namespace
}  // namespace velmora::multiplayer
