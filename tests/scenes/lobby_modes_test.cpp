#include "app_services/api/feature_toggles.h"
#include "commerce/api/skins.h"
#include "foundation/runtime/runtime.h"
#include "multiplayer/lobby/lobby_buttons.h"
#include "scenes/lobby/lobby_parts.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::scenes {
namespace {

class LobbyModes : public GameTest {
protected:
    LobbyModes() { foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true); }

    /// The panel's bomb squad match, and the card that offers it.
    std::pair<Ref<multiplayer::PlaySkinnedButton>, Ref<Object>> BombSquadMatch() {
        Ref<multiplayer::PlaySkinnedButton> squad;
        lobby = Object::Create("Lobby", [&](Object& scene) {
            AddGameModes(scene, kit::Row(kit::Screen(scene, "Menu")));
            for (const auto& play : scene.GetAllInChildren<multiplayer::PlaySkinnedButton>(Inactive::Include)) {
                if (play->skin && play->skin->skinName == "SentrovaGuard") squad = play;
            }
        });
        Step();
        // The panel decides what it offers as it first opens.
        lobby->GetInChildren<multiplayer::SelectGameModeButton>()->selectGameMode->SetActive(true);
        Step();
        return {squad, squad ? squad->GetObject().Parent()->Parent() : nullptr};
    }

    ToggleOverrides toggles;
    Ref<Object> lobby;
};

TEST_F(LobbyModes, OfferTheBombSquadMatchWhileItsToggleIsOn) {
    for (const bool enabled : {true, false}) {
        toggles.Set(app_services::FeatureTogglesIds::IsStvMultiplayerEnabled, enabled);
        const auto [squad, card] = BombSquadMatch();
        ASSERT_TRUE(squad);
        EXPECT_EQ(squad->gameMode, waves::GameMode::Multiplayer);
        EXPECT_EQ(card->IsActiveSelf(), enabled);
        lobby->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace velmora::scenes
