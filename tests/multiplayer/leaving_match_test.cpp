/*
 * Leaves a match through its settings and checks the order of events: the session stops while the
 * match scene is still active, and the lobby comes up afterwards. The fixture brings the match to
 * the point where a seat is confirmed. Its fake session notes the active scene at the moment of
 * shutdown, and that note is what proves the order.
 */
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "foundation/assets/before_play_download.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/session/network_runner_service.h"
#include "scenes/hud/settings.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using testing::Contains;
using testing::Not;

/// The settings of a match, over a session that only says whether it still runs.
class LeavingAMatch : public GameTest {
protected:
    struct Session final : NetworkRunnerService {
        bool IsRunning() const override { return running; }
        void Shutdown() override {
            running = false;
            // Had the lobby become active before the shutdown, its name would stand here.
            leftIn = scenes->GetActiveSceneName();
        }
        std::shared_ptr<foundation::ISceneManagerService> scenes =
            foundation::NimbelSceneManagerProvider::GetSceneManagerService();
        bool running = true;
        std::string leftIn;
    };

    LeavingAMatch() {
        for (const auto name : {"Loading", foundation::scene_names::LobbyV2}) Scenes::Register(name, [](Object&) {});
        Scenes::Register(foundation::scene_names::Multiplayer, [](Object& scene) {
            auto& screen = scenes::kit::Screen(scene, "Screen");
            scenes::AddSettings(scene, screen, scenes::SettingsPlace::Match);
        });
        foundation::ShelvablesHelperProvider::GetShelvablesLoadState()->BeforePlayAssetsCompleted.Finish({});
        // Member initializers run before this body, so the session exists and already counts as
        // running when it is published and the scene loads.
        KinetraNetworkingProvider::SetNetworkRunnerService(session);
        foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(
            foundation::scene_names::Multiplayer);
        Advance(5s);
        MultiplayerMatchProvider::OnConfirmPosition().Finish({.slot = 2});
    }

    std::shared_ptr<Session> session = std::make_shared<Session>();
};

TEST_F(LeavingAMatch, QuitEndsTheSessionBeforeTheLobbyAndThereIsNoRestart) {
    TapButton("settings");
    EXPECT_THAT(TappableNames(), Contains("common.quit"));
    EXPECT_THAT(TappableNames(), Not(Contains("common.restart")));

    TapButton("common.quit");
    TapButton("Leave yes");
    // Checked before the Advance below: the session and the confirmed seat are gone by now, while
    // the lobby still gets time to load.
    EXPECT_FALSE(session->running);
    EXPECT_EQ(session->leftIn, foundation::scene_names::Multiplayer);
    EXPECT_FALSE(MultiplayerMatchProvider::OnConfirmPosition().IsCompleted());
    Advance(2s);
    EXPECT_EQ(foundation::NimbelSceneManagerProvider::GetSceneManagerService()->GetActiveSceneName(),
              foundation::scene_names::LobbyV2);
}

}  // namespace
}  // namespace velmora::multiplayer
