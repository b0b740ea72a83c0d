/*
 * Puts the wanted faces on the quads of a grabbable board, and ends any grab or pending respawn
 * before hiding it.
 */
#include "passengers/wanted_board/wanted_board.h"

#include "items/api/respawnable.h"

namespace velmora::passengers {

void VRFaceIdentificationView::OnStart() {
    grabInteractable->OnSelectEntered().Subscribe(*this, [this] { onGrabbed_.OnNext(); });
}

void VRFaceIdentificationView::SetPicture(int index, std::shared_ptr<Texture> picture) {
    quads.at(index)->OwnMaterial()->texture = std::move(picture);
}

void VRFaceIdentificationView::DisableWantedPictures() {
    grabInteractable->CancelSelection();
    respawnable->CancelRespawn();
    board->SetActive(false);
}

void VRFaceIdentificationView::EnableWantedPictures() {
    // Visibility is refreshed on every toggle, so a board already showing must not be spawned a
    // second time.
    if (board->IsActiveSelf()) return;
    board->SetActive(true);
    respawnable->Spawn();
}

}  // namespace velmora::passengers
