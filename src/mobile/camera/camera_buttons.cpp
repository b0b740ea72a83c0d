/*
 * Lights the mark of the current camera node and turns a press of the scan button into a shared
 * event.
 */
#include "mobile/camera/camera_buttons.h"

#include "items/api/luggage.h"
#include "mobile/api/mobile_state.h"

namespace velmora::mobile {

void CameraButtonsView::Start() {
    MobileProvider::GetCurrentCameraNode().Subscribe(*this, [this](int current) {
        // An index that matches no mark turns them all off.
        for (int node = 0; node < int(marks.size()); ++node) marks[node]->SetActive(node == current);
    });
}

void UILuggageScannerButtonView::Start() {
    button->OnClick().Subscribe(*this,
                                [] { items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext(); });
}

}  // namespace velmora::mobile
