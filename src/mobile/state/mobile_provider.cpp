/*
 * Each accessor asks Provider::Shared for a stream under its own string key, so the key, and not a
 * field here, tells the streams apart. Only the camera node's property passes a starting value,
 * CameraNodes::None.
 */
#include "foundation/locator/provider.h"
#include "mobile/api/mobile_state.h"

namespace velmora::mobile {

ReactiveProperty<int> MobileProvider::GetCurrentCameraNode() {
    return Provider::Shared<ReactiveProperty<int>>("MobileProvider.CurrentCameraNode", CameraNodes::None);
}

Subject<OnMobileItemGrabbed> MobileProvider::OnItemGrabbed() {
    return Provider::Shared<Subject<OnMobileItemGrabbed>>("MobileProvider.OnItemGrabbed");
}

Subject<OnMobileItemReleased> MobileProvider::OnItemReleased() {
    return Provider::Shared<Subject<OnMobileItemReleased>>("MobileProvider.OnItemReleased");
}

Subject<mobile::OnEquipEvent> InventoryEventProvider::OnEquipEvent() {
    return Provider::Shared<Subject<mobile::OnEquipEvent>>("InventoryEventProvider.OnEquipEvent");
}

}  // namespace velmora::mobile
