/*
 * Hands out the channels between the error handler and the popups. Publisher and subscriber each
 * fetch their own handle and meet through the shared name, so a name and its type must stay the
 * same for both.
 */
#include "app_services/api/errors.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {

Subject<ErrorReceivedEvent> ErrorHandlerProvider::OnErrorReceived() {
    return Provider::Shared<Subject<ErrorReceivedEvent>>("ErrorHandlerProvider.OnErrorReceived");
}

ReactiveProperty<bool> ErrorHandlerProvider::GetErrorPopupMenuIsOpen() {
    return Provider::Shared<ReactiveProperty<bool>>("ErrorHandlerProvider.GetErrorPopupMenuIsOpen");
}

ReactiveProperty<ShowNoInternetPopup> ErrorHandlerProvider::GetShowNoInternetPopup() {
    return Provider::Shared<ReactiveProperty<ShowNoInternetPopup>>("ErrorHandlerProvider.GetShowNoInternetPopup");
}

}  // namespace velmora::app_services
