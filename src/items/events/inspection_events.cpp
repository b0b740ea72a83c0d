/*
 * Gives access to the shared event streams for luggage inspection and the scanner, so that senders
 * and listeners can meet without knowing each other.
 */
#include "foundation/locator/provider.h"
#include "items/api/luggage.h"
#include "items/api/scanner.h"

namespace velmora::items {

Subject<OnPressLuggageScanButton> LuggageInspectionProvider::OnPressLuggageScanButtonEvent() {
    return Provider::Shared<Subject<OnPressLuggageScanButton>>();
}

Subject<items::OnLuggageOpenedEvent> LuggageInspectionEventsProvider::OnLuggageOpenedEvent() {
    return Provider::Shared<Subject<items::OnLuggageOpenedEvent>>("LuggageInspectionProvider.OnLuggageOpenedEvent");
}

Subject<ToggleScannerEvent> ScannerProvider::OnToggleScannerEvent() {
    return Provider::Shared<Subject<ToggleScannerEvent>>("ScannerProvider.OnToggleScannerEvent");
}

// A reactive property keeps its latest value, so a late subscriber can still learn the current
// grab; the subjects above reach only those already listening.
ReactiveProperty<ScannerGrabEvent> ScannerProvider::OnScannerGrabEvent() {
    return Provider::Shared<ReactiveProperty<ScannerGrabEvent>>("ScannerProvider.OnScannerGrabEvent");
}

}  // namespace velmora::items
