#include "mobile/actions/item_buttons.h"

#include "mobile/actions/item_actions.h"

namespace velmora::mobile {

void ShowWhileHeld::OnCreated() {
    rx::AnyOf(grabInteractable->OnSelectEntered(), grabInteractable->OnSelectExited())
        .StartWith({})
        .Subscribe(*this, [this] { canvas->SetEnabled(grabInteractable->IsSelected()); });
}

void UseItemButton::Start() {
    button->OnDown().Subscribe(*this, [this] { Press(); });
    button->OnUp().Subscribe(*this, [this] { Lift(); });
    grabInteractable->OnSelectExited().Subscribe(*this, [this] { PutBack(); });
}

void UseItemButton::Press() {
    const auto hand = grabInteractable->Holder();
    if (!hand) return;
    putBack_.Clear();
    if (aimsAtPassenger) {
        Object& attachPoint = hand->AttachPoint();
        const Quat before = attachPoint.LocalRotation();
        const Pose from = attachPoint.GetPose();
        if (AimAtPassenger(attachPoint) && !aimed_) {
            aimed_ = attachPoint;
            aimedFrom_ = before;
        }
        // The item would follow the hand only before it is drawn: what it lets loose now would leave the old way.
        Object& item = grabInteractable->GetObject();
        const Quat turn = attachPoint.Rotation() * glm::conjugate(from.rotation);
        item.SetPose({from.position + turn * (item.Position() - from.position), turn * item.Rotation()});
    }
    hand->Activate();
}

void UseItemButton::Lift() {
    if (const auto hand = grabInteractable->Holder()) hand->Deactivate();
    if (aimed_) rx::Timer(AimAfterUse).Subscribe(putBack_, [this] { PutBack(); });
}

void UseItemButton::PutBack() {
    putBack_.Clear();
    if (const auto attachPoint = std::exchange(aimed_, nullptr)) attachPoint->SetLocalRotation(aimedFrom_);
}

void GrabItemButton::Start() {
    button->OnClick().Subscribe(*this, [this] { interactor->GrabObject(*interactable); });
}

}  // namespace velmora::mobile
