/*
 * Plans a fixed set of local reminders again whenever the app starts, pauses, resumes or quits, so
 * their countdown runs from the latest of these. Lifecycle events pass from the component through
 * its two callbacks to the subscriber, which picks a long-term or a full reset. A reset cancels
 * everything pending, then schedules what the providers return through the notification service.
 * The runtime builds this chain and makes the first reset itself; until that has succeeded, the
 * subscriber ignores pause, resume and quit.
 */
#include "mobile/reminders/local_reminders.h"

#include "backend/users/session_manager.h"
#include "commerce/notifications/file_android_notifications.h"
#include "engine/scene/world.h"

namespace velmora::mobile {

using commerce::NotificationsPermissionStatus;

std::vector<ScheduledNotification> SimpleNotificationProvider::GetNotifications() const {
    // The last argument is a delay, not a calendar time: 24 hours goes in as 86,400 seconds and
    // becomes a date only when the reminder is scheduled.
    return {ScheduledNotification(title_, message_, 1, "", "", GetPayload(), GetDate())};
}

std::vector<std::shared_ptr<ILocalNotificationProvider>> LocalNotificationProviders() {
    // All four delays exceed the six-hour threshold, so both kinds of reset schedule all of them;
    // only a provider with a shorter delay would make the two differ.
    return {
        std::make_shared<SimpleNotificationProvider>(
            "Dudiviza Alert! 🚨✈️", "Suspicious luggage detected at Gate C3! Come back and investigate.", 24),
        std::make_shared<SimpleNotificationProvider>(
            "Unattended Bag Reported! 👜", "Someone left a bag near the check-in area. Time to get back on patrol!",
            48),
        std::make_shared<SimpleNotificationProvider>(
            "Don't fall asleep! ☕️🥱", "Your rank on the leaderboard is at risk! Come back now to secure your spot.",
            168),
        std::make_shared<SimpleNotificationProvider>(
            "Long time no see, officer! 👋👮♂️",
            "Passengers are counting on you to keep the vantrel safe. Report for duty now!", 336),
    };
}

// The four action members are initialised from service_, so it has to stay declared before them.
ZelkNotificationsService::ZelkNotificationsService(std::shared_ptr<commerce::INotificationScheduler> scheduler)
    : service_(std::make_shared<commerce::NotificationService>(
          std::make_shared<commerce::FakePushNotificationsRegistrationHandler>(),
          std::make_shared<commerce::FakePushNotificationsMessageReceiverHandler>(), std::move(scheduler))) {
    commerce::AssignAndroidChannelId(service_).Execute(LocalNotificationConstants::ChannelId);
}

void ZelkNotificationsService::ScheduleNotification(const ScheduledNotification& notification,
                                                    const commerce::Date& date) {
    Log::Info("[LOCAL NOTIFICATION] ScheduleNotification={}", notification.Title());
    scheduleNotification_.Execute(notification, date);
}

void ZelkNotificationsService::CancelNotifications() {
    Log::Info("[LOCAL NOTIFICATION] CancelNotifications");
    cancelNotifications_.Execute();
}

LocalNotificationService::LocalNotificationService(std::shared_ptr<INotificationsService> notifications,
                                                   std::vector<std::shared_ptr<ILocalNotificationProvider>> providers,
                                                   std::function<bool()> isUserLoggedIn)
    : notifications_(std::move(notifications)),
      providers_(std::move(providers)),
      isUserLoggedIn_(std::move(isUserLoggedIn)) {
    // A change in one provider plans the whole set again, because the notification service can
    // only cancel everything at once.
    for (const auto& provider : providers_)
        provider->NotificationChanged().Subscribe(subscriptions_, [this] { ResetLongTermNotifications(); });
}

void LocalNotificationService::Reset(Seconds threshold) {
    // Cancelling comes before the login check, so a signed-out user is left with no reminders, and
    // a new plan never adds to the old one.
    notifications_->CancelNotifications();
    if (!isUserLoggedIn_()) return;
    for (const auto& provider : providers_) {
        for (const auto& reminder : provider->GetNotifications()) {
            // With a threshold of 6 hours a 3-hour reminder is skipped and one of exactly 6 hours
            // is kept; with zero, both are scheduled.
            if (reminder.scheduledInterval < threshold) continue;
            // Caught per reminder, so that one failure does not cost the user the rest.
            try {
                notifications_->ScheduleNotification(reminder, reminder.GetDate());
            } catch (const std::exception&) {
                Log::Warning("Error in local notification scheduling operation: Notification {}", reminder.Message());
            }
        }
    }
}

NimbelApplicationEventsSubscriber::NimbelApplicationEventsSubscriber(std::shared_ptr<LocalNotificationService> service)
    : service_(std::move(service)) {}

void NimbelApplicationEventsSubscriber::OnApplicationStarted() {
    service_->ResetLongTermNotifications();
    // Set only after the reset: if that throws, later pauses and quits stay ignored.
    initialized_ = true;
    Log::Info("[LOCAL NOTIFICATION] OnApplicationStarted");
}

void NimbelApplicationEventsSubscriber::OnApplicationPause(bool paused) {
    Log::Info("[LOCAL NOTIFICATION] OnApplicationPause Init={} / pause={}", initialized_, paused);
    if (!initialized_) return;
    if (!paused) {
        rx::NextFrame().Subscribe(nextFrame_, [service = service_] { service->ResetLongTermNotifications(); });
        return;
    }
    // Several pauses before the next frame share one refresh. The flag is cleared before the work,
    // so a reset that throws cannot block later ones.
    if (scheduledBackgroundRefresh_) return;
    scheduledBackgroundRefresh_ = true;
    rx::NextFrame().Subscribe(nextFrame_, [this] {
        scheduledBackgroundRefresh_ = false;
        try {
            service_->ResetAllNotifications();
        } catch (const std::exception&) {
        }
    });
}

void NimbelApplicationEventsSubscriber::OnApplicationQuit() {
    Log::Info("[LOCAL NOTIFICATION] OnApplicationQuitEvent Init={}", initialized_);
    // Runs at once, unlike pause and resume, since no further frame can be counted on.
    if (initialized_) service_->ResetAllNotifications();
}

void NimbelApplicationEvents::Start() {
    Log::Info("[LOCAL NOTIFICATION] NimbelApplicationEvents - Start");
    // Under the start-up runner it outlives every scene change; a restart makes a new one with the runner.
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
    // The callbacks are looked up when an event arrives, so they may be assigned before or after
    // this runs; until then they do nothing.
    Lifecycle::Get().pauseChanged.Subscribe(*this, [this](bool paused) {
        Log::Info("[LOCAL NOTIFICATION] NimbelApplicationEvents - OnApplicationPause");
        onApplicationPauseEvent(paused);
    });
    Lifecycle::Get().quitting.Subscribe(*this, [this] {
        Log::Info("[LOCAL NOTIFICATION] NimbelApplicationEvents - OnApplicationQuit");
        onApplicationQuitEvent();
    });
}

Observable<Unit> LocalNotificationsRuntime::Initialize() {
    return rx::Defer([this] {
        const auto device = std::make_shared<commerce::FileAndroidNotifications>(schedule);
        // The channel is registered before anything is scheduled, under the same id that the
        // service assigns. Android shows no notification whose channel does not exist.
        device->RegisterChannel(
            {.id = LocalNotificationConstants::ChannelId, .name = "Default", .description = "Default notifications"});
        notifications_ = std::make_shared<ZelkNotificationsService>(
            std::make_shared<commerce::AndroidNotificationScheduler>(device));
        // The session is asked at each reset, so signing in or out counts from the next one on.
        const auto service = std::make_shared<LocalNotificationService>(
            notifications_, LocalNotificationProviders(), [] { return backend::SessionManager::Default()->HasUser(); });
        subscriber_ = std::make_shared<NimbelApplicationEventsSubscriber>(service);
        // Without this component the reminders are still planned at start-up, but not on later
        // pauses or quits.
        if (nimbelApplicationEvents) {
            nimbelApplicationEvents->onApplicationPauseEvent = [subscriber = subscriber_](bool paused) {
                subscriber->OnApplicationPause(paused);
            };
            nimbelApplicationEvents->onApplicationQuitEvent = [subscriber = subscriber_] {
                subscriber->OnApplicationQuit();
            };
        }
        subscriber_->OnApplicationStarted();
        // Once the user has answered, even with a refusal, no second request is made. The
        // reminders are already scheduled by this point.
        if (notifications_->GetPermissionStatus() != NotificationsPermissionStatus::NotRequested) return rx::Return();
        return notifications_->RequestPermission();
    });
}

}  // namespace velmora::mobile
