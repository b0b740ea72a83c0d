/*
 * Shows a two-way question and runs the callback for the answer given; closing counts as
 * cancelling.
 */
#include "mobile/settings/confirmation_popup.h"

namespace velmora::mobile {

void ConfirmationPopupView::OnCreated() {
    acceptButton->OnClick().Subscribe(*this, [this] { Answer(acceptAction_); });
    cancelButton->OnClick().Merge(closeButton->OnClick()).Subscribe(*this, [this] { Answer(cancelAction_); });
}

void ConfirmationPopupView::Show(Action cancelAction, Action acceptAction) {
    cancelAction_ = std::move(cancelAction);
    acceptAction_ = std::move(acceptAction);
    GetObject().SetActive(true);
}

void ConfirmationPopupView::Answer(Action action) {
    // Hidden before the action runs, so an action that opens the popup again is not undone.
    GetObject().SetActive(false);
    if (action) action();
}

}  // namespace velmora::mobile
