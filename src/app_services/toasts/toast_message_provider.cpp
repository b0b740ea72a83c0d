/*
 * Keeps the toast service in the shared Provider under its interface type, so callers need not
 * know which class serves them.
 */
#include "app_services/api/toasts.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {

std::shared_ptr<IToastMessageService> ToastMessageProvider::GetToastMessageService() {
    return Provider::Get<IToastMessageService>();
}

void ToastMessageProvider::SetToastMessageService(std::shared_ptr<IToastMessageService> service) {
    Provider::Set<IToastMessageService>(std::move(service));
}

}  // namespace velmora::app_services
