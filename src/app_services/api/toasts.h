#pragma once

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/reactive/observable.h"

namespace velmora::app_services {

/// Shows a short message over the game, one at a time: a message sent during another is dropped.
class IToastMessageService {
public:
    virtual ~IToastMessageService() = default;

    virtual void Show(std::string message, Seconds duration) = 0;
    /// Shows the toast when subscribed and completes once it has faded out.
    virtual Observable<Unit> ShowAsync(std::string message, Seconds duration) = 0;
};

struct ToastMessageProvider {
    /// Empty until start-up has stored the service.
    static std::shared_ptr<IToastMessageService> GetToastMessageService();
    static void SetToastMessageService(std::shared_ptr<IToastMessageService> service);
};

}  // namespace velmora::app_services
