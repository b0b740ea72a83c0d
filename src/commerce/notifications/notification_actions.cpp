/*
 * Turns the service's launch payload and notification id into one arrival value.
 */
#include "commerce/notifications/notification_actions.h"

namespace velmora::commerce {

Observable<ArrivedLocalNotification> RetrieveLocalNotification::Execute() const {
    // The stream keeps its own share of the service, so it may outlive this action.
    return rx::Defer([service = service_] {
        ArrivedLocalNotification arrived{service->GetNotificationId(), {}};
        const std::string payload = service->GetLaunchPayload();
        if (payload.empty()) return rx::Empty<ArrivedLocalNotification>();
        const Json fields = Json::Parse(payload);
        for (const auto& [key, value] : fields.AsObject()) arrived.Payload.emplace(key, value.AsString());
        return rx::Return(arrived);
    });
}

}  // namespace velmora::commerce
