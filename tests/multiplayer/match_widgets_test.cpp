/*
 * Builds small scenes around the lobby and match widgets, wires their references by hand, presses
 * their buttons and checks panels, colours, positions and analytics events. The references are
 * filled in while a scene is being created, and a frame then runs before the first press. Presses
 * have to be spaced out, because the widgets take at most one a second. Where a seat matters, the
 * tests finish or clear the shared seat confirmation themselves.
 */
#include "multiplayer/lobby/match_widgets.h"
#include "foundation/palette.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/lobby/lobby_widgets.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

// Two distinct colours, so a check can tell a closed panel's button from an open one's. Off is
// also the untouched colour of the blocked match button further down.
constexpr Color Off = palette::Navy, Open = palette::Sky;

class MatchWidgets : public GameTest {
protected:
    MatchWidgets() { foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true); }

    /// Presses are taken a second apart at most.
    void Press(ui::Button& button) {
        // Waits a little more than the second first, so a press right after another one is not
        // dropped.
        Advance(1100ms);
        button.Click();
        Step();
    }

    AnalyticsRecorder analytics;
    ToggleOverrides toggles;
};

TEST_F(MatchWidgets, TheVoicesAndTheWayOutAreNeverOpenTogether) {
    Ref<MuteButtonView> mute;
    Ref<BackToLobbyButton> back;
    Ref<ui::Button> voices, leave;
    Object::Create("Hud", [&](Object& hud) {
        auto& toggle = hud.AddChild("Voices").Add<MuteButtonView>();
        toggle.button = voices = toggle.GetObject().Add<ui::Button>();
        toggle.meshRenderer = toggle.GetObject().Add<ui::Image>();
        toggle.popUp = hud.AddChild("Voices panel");
        toggle.offButton = Off;
        toggle.openButton = Open;
        auto& toLobby = hud.AddChild("Back").Add<BackToLobbyButton>();
        leave = toLobby.GetObject().Add<ui::Button>();
        toLobby.button = *leave;
        toLobby.confirmationPopup = hud.AddChild("Leave match");
        // The switch knows both widgets and closes one when the other opens; neither of them is
        // given a reference to the other.
        auto& popups = hud.Add<BackAndMuteButtonSwitch>();
        popups.backToLobbyButton = back = toLobby;
        popups.muteButton = mute = toggle;
    });
    Step();
    EXPECT_FALSE(mute->popUp->IsActive());
    EXPECT_EQ(mute->meshRenderer->color, Off);

    Press(*voices);
    EXPECT_TRUE(mute->popUp->IsActive());
    EXPECT_EQ(mute->meshRenderer->color, Open);
    Press(*voices);
    EXPECT_FALSE(mute->popUp->IsActive());
    EXPECT_EQ(mute->meshRenderer->color, Off);

    // Opening the way out has to close the voices panel and also set its button back to the closed
    // colour. The last press checks the other direction.
    Press(*voices);
    Press(*leave);
    EXPECT_TRUE(back->confirmationPopup->IsActive());
    EXPECT_FALSE(mute->popUp->IsActive());
    EXPECT_EQ(mute->meshRenderer->color, Off);
    Press(*voices);
    EXPECT_TRUE(mute->popUp->IsActive());
    EXPECT_FALSE(back->confirmationPopup->IsActive());
}

TEST_F(MatchWidgets, ClosedMatchesShowTheNoticeAndLoadNothing) {
    // The open button really leaves for the match, so the scenes on that way have to be loadable.
    for (const auto* name : {foundation::scene_names::Loading, foundation::scene_names::Multiplayer})
        Scenes::Register(name, [](Object&) {});
    // The open button goes last, since it leaves for the match.
    for (const bool blocked : {true, false}) {
        // Set before the lobby is built, so the blocker sees the right value from its first frame.
        toggles.Set(std::string(MultiplayerFeatureBlockedView::FeatureToggle), blocked);
        Ref<MultiplayerFeatureBlockedView> blocker;
        auto& lobby = Object::Create("Lobby", [&](Object& scene) {
            auto& match = scene.AddChild("Match").Add<ui::Button>();
            auto& play = match.GetObject().Add<PlaySkinnedButton>();
            play.button = match;
            play.gameMode = waves::GameMode::Multiplayer;
            blocker = match.GetObject().Add<MultiplayerFeatureBlockedView>();
            blocker->popup = scene.AddChild("Closed");
            blocker->simpleInteractable = match;
            blocker->playButton = play;
            blocker->buttonRenderer = match.GetObject().Add<ui::Image>(Off);
            blocker->deactivatedMaterial = palette::Slate;
        });
        Step(3);
        EXPECT_FALSE(blocker->popup->IsActive());
        // A blocked button is recoloured before anybody presses it, while an open one keeps the
        // colour it was given.
        EXPECT_EQ(blocker->buttonRenderer->color, blocked ? palette::Slate : Off);
        Press(*blocker->simpleInteractable);
        // Events add up over both passes. With the blocked pass first, its count of 0 and the
        // later count of 1 can both be compared as they are.
        EXPECT_EQ(analytics.Events("gpy_play_button").size(), blocked ? 0u : 1u);
        // An open button has left the lobby for the match.
        if (!blocked) continue;
        EXPECT_TRUE(blocker->popup->IsActive());
        // Removes the blocked lobby, so the second pass runs with its own button and popup alone.
        lobby.Destroy();
        Step();
    }
}

TEST_F(MatchWidgets, TheWayBackFromTheWardrobeWaitsForASeat) {
    // The test has to begin without a confirmed seat, or the way back would not have to wait.
    MultiplayerMatchProvider::ClearMultiplayerPosition();
    Ref<TransferPositionWardrobeMultiplayerView> down;
    Ref<TransferBackPositionMultiplayerView> up;
    auto& scene = Object::Create("Match", [&](Object& match) {
        auto& rig = match.AddChild("Rig");
        auto& seat = rig.Add<RepositionOnConfirmPosition>();
        auto& camera = rig.AddChild("Eye").Add<Camera>();
        auto& place = match.AddChild("Wardrobe place");
        auto& wardrobe = place.AddChild("Wardrobe").SetActive(false);
        // This sits on the wardrobe's parent, so it is the whole place that moves under the seat
        // later, the spot included.
        place.Add<ReplaceWardrobe>().wardrobe = wardrobe;
        down = match.AddChild("Down").Add<TransferPositionWardrobeMultiplayerView>();
        up = match.AddChild("Up").Add<TransferBackPositionMultiplayerView>();
        down->button = down->GetObject().Add<ui::Button>();
        up->button = up->GetObject().Add<ui::Button>();
        // The place stands at the origin, so this local offset is also the world position expected
        // after the first press.
        down->destinyPositionTransform = place.AddChild("Spot", {0, 0, -1});
        down->player = up->player = seat;
        down->wardrobe = up->wardrobe = wardrobe;
        down->playerCamera = up->playerCamera = camera;
        down->actorTransform = up->actorTransform = rig;
        down->destiny = "view_match_wardrobe";
        down->source = "Match";
    });
    Step();
    const auto rig = scene.Find("Rig");
    const auto wardrobe = scene.Find("Wardrobe");

    Press(*down->button);
    EXPECT_TRUE(wardrobe->IsActive());
    EXPECT_EQ(rig->Position(), Vec3(0, 0, -1));
    // The view distance is cut to 3 while the player is at the wardrobe, and is back at 1000 once
    // he returns.
    EXPECT_EQ(down->playerCamera->farClip, 3);
    ASSERT_EQ(analytics.Events("nav_view_match_wardrobe").size(), 1u);
    EXPECT_EQ(analytics.Events("nav_view_match_wardrobe")[0]["source"], "Match");

    // Without a seat there is nowhere to go back to: the press leaves the rig and the wardrobe as
    // they are.
    Press(*up->button);
    EXPECT_TRUE(wardrobe->IsActive());
    EXPECT_EQ(rig->Position(), Vec3(0, 0, -1));

    // Once seated, the wardrobe goes under the seat and is drawn for one frame; the player goes back to his desk.
    MultiplayerMatchProvider::OnConfirmPosition().Finish({.position = {4, 0, 2}, .slot = 1});
    // Nobody presses again here. The press made before the seat was confirmed is still waiting,
    // and the confirmation carries it out.
    Step();
    EXPECT_EQ(rig->Position(), Vec3(4, 0, 2));
    EXPECT_FALSE(wardrobe->IsActive());
    EXPECT_EQ(up->playerCamera->farClip, 1000);
    // The seat is at (4, 0, 2), and the place ends up 3 below it.
    EXPECT_EQ(wardrobe->Parent()->Position(), Vec3(4, -3, 2));
    // The confirmation is shared beyond this scene, so it is cleared again at the end.
    MultiplayerMatchProvider::ClearMultiplayerPosition();
}

TEST_F(MatchWidgets, AHandPressingAWorldButtonIsCarriedOnceASecondAndTheMoveIsTold) {
    Ref<InteractableTransferPositionView> transfer;
    Object::Create("Lobby", [&](Object& lobby) {
        transfer = lobby.AddChild("To the ranking").Add<InteractableTransferPositionView>();
        transfer->button = transfer->GetObject().Add<PressInteractable>();
        transfer->actorTransform = lobby.AddChild("Rig");
        transfer->destinyPositionTransform = lobby.AddChild("Ranking", {-3, 0, 3}, Euler(0, -25, 0));
        transfer->destiny = "view_lobby_ranking";
        transfer->source = "menu";
    });
    auto& hand = Object::Create("Hand").Add<Hand>(HandSide::Right);
    Step();

    hand.Press(*transfer->button);
    Step();
    EXPECT_EQ(transfer->actorTransform->Position(), Vec3(-3, 0, 3));
    // Only the place: the player turns his own head.
    EXPECT_EQ(transfer->actorTransform->Rotation(), Quat());
    ASSERT_EQ(analytics.Events("nav_view_lobby_ranking").size(), 1u);
    EXPECT_EQ(analytics.Events("nav_view_lobby_ranking")[0]["source"], "menu");

    // Puts the rig back at the origin, so a press that is ignored can be told from one that
    // carries it to the same spot again.
    transfer->actorTransform->SetPosition({});
    Advance(500ms);
    hand.Press(*transfer->button);
    Step();
    EXPECT_EQ(transfer->actorTransform->Position(), Vec3(0));
    // 500 ms and 600 ms make 1100 ms since the first press, so this one is taken. It comes only
    // 600 ms after the ignored one, which shows that an ignored press does not start the second
    // anew.
    Advance(600ms);
    hand.Press(*transfer->button);
    Step();
    EXPECT_EQ(transfer->actorTransform->Position(), Vec3(-3, 0, 3));
    // Three presses, two events: the ignored one is not reported either.
    EXPECT_EQ(analytics.Events("nav_view_lobby_ranking").size(), 2u);
}

TEST_F(MatchWidgets, AScreenButtonCarriesThePlayerToTheSpotAndTellsWhereFrom) {
    Ref<TransferPositionView> transfer;
    Object::Create("Lobby", [&](Object& lobby) {
        transfer = lobby.AddChild("To the stands").Add<TransferPositionView>();
        transfer->button = transfer->GetObject().Add<ui::Button>();
        // The rig starts with its own turn of 40 degrees and the stands face -90, so a rotation
        // copied along with the place would be noticed.
        transfer->actorTransform = lobby.AddChild("Rig", {1, 2, 3}, Euler(0, 40, 0));
        transfer->destinyPositionTransform = lobby.AddChild("Stands", {5, 0, -2}, Euler(0, -90, 0));
        transfer->destiny = "view_lobby_stands";
        transfer->source = "menu";
    });
    Step();

    Press(*transfer->button);
    EXPECT_EQ(transfer->actorTransform->Position(), Vec3(5, 0, -2));
    // The dot product of two equal unit quaternions is 1; the tolerance allows for rounding. The
    // rig still has to face the way it did before the move.
    EXPECT_NEAR(glm::dot(transfer->actorTransform->Rotation(), Euler(0, 40, 0)), 1, 1e-6f);
    ASSERT_EQ(analytics.Events("nav_view_lobby_stands").size(), 1u);
    EXPECT_EQ(analytics.Events("nav_view_lobby_stands")[0]["source"], "menu");
}

}  // namespace
}  // namespace velmora::multiplayer
