/*
 * Builds the lobby's game mode panel for each combination of toggle and ownership and checks which
 * themed matches it offers. MatchIn does the building: it finds the match button of a skin, opens
 * the panel and returns the button with its card. Toggles and preferences must be set before that
 * call, and the tests destroy the lobby after each round so the next one starts from nothing.
 */
#include "app_services/api/feature_toggles.h"
#include "commerce/api/expansions.h"
#include "commerce/api/skins.h"
#include "engine/device/preferences.h"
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

    /// The panel's match in the terminal of that skin, and the card that offers it.
    std::pair<Ref<multiplayer::PlaySkinnedButton>, Ref<Object>> MatchIn(std::string_view skin) {
        Ref<multiplayer::PlaySkinnedButton> match;
        lobby = Object::Create("Lobby", [&](Object& scene) {
            AddGameModes(scene, kit::Row(kit::Screen(scene, "Menu")));
            // Inactive objects are included because the panel is still closed and a card may be
            // hidden. Buttons without a skin are passed over before the skin's name is read.
            for (const auto& play : scene.GetAllInChildren<multiplayer::PlaySkinnedButton>(Inactive::Include)) {
                if (play->gameMode == waves::GameMode::Multiplayer && play->skin && play->skin->skinName == skin)
                    match = play;
            }
        });
        Step();
        // The panel decides what it offers as it first opens.
        lobby->GetInChildren<multiplayer::SelectGameModeButton>()->selectGameMode->SetActive(true);
        Step();
        // The card is two levels above the button. If no button was found the card is null as
        // well, so the caller's ASSERT_TRUE on the button reports it and nothing is dereferenced
        // here.
        return {match, match ? match->GetObject().Parent()->Parent() : nullptr};
    }

    ToggleOverrides toggles;
    Ref<Object> lobby;
};

TEST_F(LobbyModes, OfferTheBombSquadMatchWhileItsToggleIsOn) {
    for (const bool enabled : {true, false}) {
        toggles.Set(app_services::FeatureTogglesIds::IsStvMultiplayerEnabled, enabled);
        const auto [squad, card] = MatchIn("SentrovaGuard");
        // The button has to be found with the toggle off too: the card is then hidden, not
        // missing.
        ASSERT_TRUE(squad);
        EXPECT_EQ(squad->gameMode, waves::GameMode::Multiplayer);
        EXPECT_EQ(card->IsActiveSelf(), enabled);
        // The frame after Destroy lets the old lobby go before the next one is built.
        lobby->Destroy();
        Step();
    }
}

/// The haunted terminal is an expansion: its match is played by those who have it, and sold to the others.
TEST_F(LobbyModes, OfferTheHauntedMatchWhileItsToggleIsOnToWhoeverHasTheHauntedTerminal) {
    for (const bool enabled : {true, false}) {
        for (const bool owned : {true, false}) {
            toggles.Set(app_services::FeatureTogglesIds::IsZombieMultiplayerEnabled, enabled);
            // Written for both values, as 1 or 0, so that the ownership left by the round before
            // is overwritten.
            Preferences::SetInt(fmt::format("FreeStore.Owned.{}", commerce::ProductIds::ZombieApocalypse), owned);
            const auto [haunted, card] = MatchIn("Zombie");
            ASSERT_TRUE(haunted);
            // Ownership plays no part in whether the card shows; that is left to the toggle.
            EXPECT_EQ(card->IsActiveSelf(), enabled);
            if (enabled) {
                // Exactly one of the two is active: the match button for an owner, the buy button
                // for everybody else. This is checked only while the card itself is shown.
                EXPECT_EQ(haunted->GetObject().IsActiveSelf(), owned) << owned;
                EXPECT_EQ(card->Find("Buy shop.zombie")->IsActiveSelf(), !owned) << owned;
            }
            lobby->Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace velmora::scenes
