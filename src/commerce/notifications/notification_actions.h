#pragma once

#include "commerce/notifications/notifications.h"

// Each operation of the notification service as an action that a feature keeps and runs.
namespace velmora::commerce {

/// Runs one operation of the service it was made with.
template <auto Operation>
class NotificationAction {
public:
    explicit NotificationAction(std::shared_ptr<INotificationService> service) : service_(std::move(service)) {}

    template <class... Arguments>
    decltype(auto) Execute(Arguments&&... arguments) const {
        return ((*service_).*Operation)(std::forward<Arguments>(arguments)...);
    }

private:
    std::shared_ptr<INotificationService> service_;
};

using AssignAndroidChannelId = NotificationAction<&INotificationService::SetAndroidChannelId>;
using AssignAndroidChannelName = NotificationAction<&INotificationService::SetAndroidChannelName>;
using CancelNotifications = NotificationAction<&INotificationService::CancelAll>;
using ClearBadgeNumbers = NotificationAction<&INotificationService::ClearBadgeNumbers>;
using ClearShownNotifications = NotificationAction<&INotificationService::ClearAll>;
using ConsumeNotification = NotificationAction<&INotificationService::ConsumeNotification>;
using GetPermissionStatus = NotificationAction<&INotificationService::GetPermissionStatus>;
using GetPushNotificationsToken = NotificationAction<&INotificationService::PushNotificationToken>;
using ListenPushNotificationMessages = NotificationAction<&INotificationService::OnMessageReceived>;
using RegisterNotifications = NotificationAction<&INotificationService::Register>;
using RequestPermission = NotificationAction<&INotificationService::RequestPermission>;
using ScheduleNotification = NotificationAction<&INotificationService::Schedule>;

/// The local notification that opened the game, read when the stream is subscribed.
class RetrieveLocalNotification {
public:
    explicit RetrieveLocalNotification(std::shared_ptr<INotificationService> service) : service_(std::move(service)) {}

    /// Completes with no value when the game was started by hand. Fails when the payload is no object of texts.
    Observable<ArrivedLocalNotification> Execute() const;

private:
    std::shared_ptr<INotificationService> service_;
};

}  // namespace velmora::commerce
