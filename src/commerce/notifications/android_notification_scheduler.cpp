/*
 * Passes notifications to the Android device and translates its permission states and launch data
 * into the game's terms. The first scheduling registers the channel, so the channel's id and name
 * must be set before it to take part in the registration. Launch data is not stored here but read
 * from the device at each call.
 */
#include "commerce/notifications/android_notification_scheduler.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/reactive/task.h"

namespace velmora::commerce {
namespace {

// Holds the device by value, so it stays alive while frames pass, even if the scheduler is gone.
// The request itself returns nothing to wait on, hence the look at the state once a frame. A state
// that is already settled ends the task without waiting.
Task<Unit> AwaitAnswer(std::shared_ptr<IAndroidNotifications> device) {
    device->RequestPermission();
    while (device->PermissionState() == AndroidPermissionState::RequestPending) co_await rx::NextFrame();
    co_return Unit();
}

}  // namespace

Observable<Unit> AndroidNotificationScheduler::RequestPermission() {
    return rx::FromTask([device = device_] { return AwaitAnswer(device); });
}

NotificationsPermissionStatus AndroidNotificationScheduler::GetPermissionStatus() const {
    switch (const auto state = device_->PermissionState()) {
        case AndroidPermissionState::NotRequested:
        // A request still open counts as not yet made, because there is no answer to tell.
        case AndroidPermissionState::RequestPending: return NotificationsPermissionStatus::NotRequested;
        case AndroidPermissionState::Allowed: return NotificationsPermissionStatus::Allowed;
        case AndroidPermissionState::Denied:
        // Callers cannot tell a plain refusal from one that also forbids asking again.
        case AndroidPermissionState::DeniedDontAskAgain: return NotificationsPermissionStatus::Denied;
        default: throw std::out_of_range(fmt::format("Unknown notification permission state {}", int(state)));
    }
}

void AndroidNotificationScheduler::Schedule(const Notification& notification, const Date& date) {
    if (!channelRegistered_) RegisterChannel();
    // The device's record has no optional fields, so a missing large icon or payload is sent as an
    // empty text.
    device_->SendNotification({.title = notification.Title(),
                               .text = notification.Message(),
                               .fireTime = date.Value(),
                               .smallIcon = notification.SmallImageName(),
                               .largeIcon = notification.LargeImageName().value_or(""),
                               .number = notification.BadgeNumber(),
                               .shouldAutoCancel = true,
                               .intentData = notification.Payload() ? notification.Payload()->Dump() : ""},
                              channelId_);
}

void AndroidNotificationScheduler::RegisterChannel() {
    device_->RegisterChannel({.id = channelId_, .name = channelName_, .description = "default"});
    // Set after the call, so a registration that throws is tried again at the next scheduling.
    channelRegistered_ = true;
}

std::string AndroidNotificationScheduler::GetLaunchPayload() const {
    const auto intent = device_->LaunchIntent();
    // The text is empty both when no notification opened the game and when the one that did
    // carried no payload.
    return intent ? intent->intentData : "";
}

std::string AndroidNotificationScheduler::GetNotificationId() const {
    const auto intent = device_->LaunchIntent();
    return intent ? std::to_string(intent->id) : "";
}

}  // namespace velmora::commerce
