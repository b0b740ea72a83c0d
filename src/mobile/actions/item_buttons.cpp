#include "mobile/actions/item_buttons.h"

namespace velmora::mobile {

void ShowWhileHeld::OnCreated() {
    rx::AnyOf(grabInteractable->OnSelectEntered(), grabInteractable->OnSelectExited())
        .StartWith({})
        .Subscribe(*this, [this] { canvas->SetEnabled(grabInteractable->IsSelected()); });
}

void UseItemButton::Start() {
    button->OnDown().Subscribe(*this, [this] {
        if (const auto hand = grabInteractable->Holder()) hand->Activate();
    });
    button->OnUp().Subscribe(*this, [this] {
        if (const auto hand = grabInteractable->Holder()) hand->Deactivate();
    });
}

void GrabItemButton::Start() {
    button->OnClick().Subscribe(*this, [this] { interactor->GrabObject(*interactable); });
}

}  // namespace velmora::mobile
