/*
 * Moves the player between seat and wardrobe, and runs the voices button and the closed match
 * button. The wardrobe object is off except while it is in use or being readied, so each move
 * switches it together with the position, the player's mode and the camera's far clip. What
 * depends on the seat waits for OnConfirmPosition, whose position places both the wardrobe and the
 * way back.
 */
#include "multiplayer/lobby/match_widgets.h"

#include "app_services/api/feature_toggles.h"
#include "foundation/runtime/runtime.h"
#include "multiplayer/api/match_provider.h"

namespace velmora::multiplayer {

void TransferPositionWardrobeMultiplayerView::TransferPosition() {
    wardrobe->SetActive(true);
    // The whole pose is taken here, so the player is turned as well; the way back sets only his
    // position.
    actorTransform->SetPose(destinyPositionTransform->GetPose());
    player->GoToWardrobe();
    playerCamera->farClip = wardrobeFarClip;
}

void TransferBackPositionMultiplayerView::TransferPosition() {
    // Before his seat is confirmed there is nowhere to go back to; the way opens when it is.
    waiting_.Clear();
    // Clearing the earlier wait leaves at most one pending, however often the button is pressed
    // before the seat comes.
    MultiplayerMatchProvider::OnConfirmPosition().Take(1).Subscribe(waiting_, [this](const OnConfirmPosition& seat) {
        wardrobe->SetActive(false);
        actorTransform->SetPosition(seat.position);
        player->GoToGame();
        playerCamera->farClip = gameFarClip;
    });
}

void ReplaceWardrobe::Start() {
    MultiplayerMatchProvider::OnConfirmPosition().Take(1).Subscribe(*this, [this](const OnConfirmPosition& seat) {
        // Only x and z come from the seat: a seat at (2, 0, 5) with a depth of -3 puts the
        // wardrobe at (2, -3, 5).
        GetObject().SetPosition({seat.position.x, depth, seat.position.z});
        wardrobe->SetActive(true);
        rx::NextFrame().Subscribe(*this, [this] { wardrobe->SetActive(false); });
    });
}

void MuteButtonView::Start() {
    // This must be read before ForceHide, which writes offShade_ back to the face and would
    // otherwise wipe the shade with an empty value.
    if (meshRenderer) offShade_ = meshRenderer->bottomColor;
    ForceHide();
    // The popup's own state decides, so the toggle stays right after ForceHide was called from
    // elsewhere.
    OnClick().Subscribe(*this, [this] { Show(!popUp->IsActive()); });
}

void MuteButtonView::ForceHide() { Show(false); }

void MuteButtonView::Show(bool shown) {
    popUp->SetActive(shown);
    if (!meshRenderer) return;
    meshRenderer->color = shown ? openButton : offButton;
    meshRenderer->bottomColor = shown ? std::nullopt : offShade_;
}

void BackAndMuteButtonSwitch::Start() {
    // Each button closes the other's popup and leaves its own alone.
    backToLobbyButton->button.OnClickAsObservable().Subscribe(*this, [this] { muteButton->ForceHide(); });
    muteButton->OnClick().Subscribe(*this, [this] { backToLobbyButton->confirmationPopup->SetActive(false); });
}

void MultiplayerFeatureBlockedView::Start() {
    popup->SetActive(false);
    // The frame after readiness: by then the match button has been set up, and can be taken apart.
    foundation::VRRuntimeProvider::WhenReady().Take(1).Subscribe(*this, [this] {
        rx::NextFrame().Subscribe(*this, [this] {
            // The toggle works in reverse of most: enabled means that matches are closed.
            if (app_services::IsFeatureEnabled(FeatureToggle)) Block();
        });
    });
}

void MultiplayerFeatureBlockedView::Block() {
    if (buttonRenderer) {
        // Flat, with none of the light that a working button catches.
        buttonRenderer->color = deactivatedMaterial;
        buttonRenderer->bottomColor.reset();
    }
    // With its listeners gone a press no longer starts a match, and the popup's listener is added
    // a frame later.
    if (playButton) playButton->RemoveListeners();
    rx::NextFrame().Subscribe(*this, [this] {
        simpleInteractable->OnClick().ThrottleFirst(1s, Clock::Real).Subscribe(*this, [this] {
            popup->SetActive(true);
        });
    });
}

}  // namespace velmora::multiplayer
