#pragma once

#include "commerce/notifications/notification_actions.h"
#include "foundation/runtime/runtime.h"

namespace velmora::mobile {

struct LocalNotificationConstants {
    static constexpr auto ChannelId = "ZelkNotificationChannel";
};

/// A reminder, fired a while after it was scheduled.
class ScheduledNotification final : public commerce::Notification {
public:
    static constexpr auto AndroidSmallIcon = "small_icon";
    static constexpr auto AndroidLargeIcon = "large_icon";
    static constexpr auto AndroidDefaultIcon = "default_icon";

    ScheduledNotification(std::string title, std::string message, int badgeNumber, std::string ticker,
                          std::string soundName, Json payload, Seconds interval)
        : Notification(std::move(title), std::move(message), badgeNumber, std::move(ticker), AndroidSmallIcon,
                       AndroidLargeIcon, std::move(soundName), std::move(payload)),
          scheduledInterval(interval) {}

    Seconds scheduledInterval;

    commerce::Date GetDate() const { return commerce::Date::FromCustom(scheduledInterval); }
};

class ILocalNotificationProvider {
public:
    virtual ~ILocalNotificationProvider() = default;

    /// No provider here changes its reminders, but one that did would say so here.
    virtual Observable<Unit> NotificationChanged() const = 0;
    virtual std::vector<ScheduledNotification> GetNotifications() const = 0;
};

/// One reminder with a fixed text.
class SimpleNotificationProvider final : public ILocalNotificationProvider {
public:
    SimpleNotificationProvider(std::string title, std::string message, int intervalInHours)
        : title_(std::move(title)), message_(std::move(message)), interval_(std::chrono::hours(intervalInHours)) {}

    Observable<Unit> NotificationChanged() const override { return changed_; }
    std::vector<ScheduledNotification> GetNotifications() const override;
    Json GetPayload() const { return Json(Json::Object{{"type", "local"}}); }
    Seconds GetDate() const { return interval_; }

private:
    std::string title_;
    std::string message_;
    Seconds interval_;
    Subject<Unit> changed_;
};

/// The four reminders: a day, two days, a week and two weeks away.
std::vector<std::shared_ptr<ILocalNotificationProvider>> LocalNotificationProviders();

class INotificationsService {
public:
    virtual ~INotificationsService() = default;

    virtual void ScheduleNotification(const ScheduledNotification& notification, const commerce::Date& date) = 0;
    virtual void CancelNotifications() = 0;
    virtual Observable<Unit> RequestPermission() = 0;
    virtual commerce::NotificationsPermissionStatus GetPermissionStatus() const = 0;
};

/// The notification service as the reminders use it, on their own channel. This device has no push service, so the
/// library's stand-ins for it take its place.
class ZelkNotificationsService final : public INotificationsService {
public:
    explicit ZelkNotificationsService(std::shared_ptr<commerce::INotificationScheduler> scheduler);

    void ScheduleNotification(const ScheduledNotification& notification, const commerce::Date& date) override;
    void CancelNotifications() override;
    Observable<Unit> RequestPermission() override { return requestPermission_.Execute(); }
    commerce::NotificationsPermissionStatus GetPermissionStatus() const override {
        return getPermissionStatus_.Execute();
    }

private:
    std::shared_ptr<commerce::INotificationService> service_;
    commerce::ScheduleNotification scheduleNotification_{service_};
    commerce::CancelNotifications cancelNotifications_{service_};
    commerce::RequestPermission requestPermission_{service_};
    commerce::GetPermissionStatus getPermissionStatus_{service_};
};

/// Schedules the reminders anew from now, so that they come only after a real absence.
class LocalNotificationService {
public:
    static constexpr auto TimeToResetNotificationsInHours = std::chrono::hours(6);

    LocalNotificationService(std::shared_ptr<INotificationsService> notifications,
                             std::vector<std::shared_ptr<ILocalNotificationProvider>> providers,
                             std::function<bool()> isUserLoggedIn);

    void ResetLongTermNotifications() { Reset(TimeToResetNotificationsInHours); }
    void ResetAllNotifications() { Reset(Seconds(0)); }

private:
    /// Drops the reminders that would fire sooner than `threshold` from now.
    void Reset(Seconds threshold);

    std::shared_ptr<INotificationsService> notifications_;
    std::vector<std::shared_ptr<ILocalNotificationProvider>> providers_;
    std::function<bool()> isUserLoggedIn_;
    CompositeDisposable subscriptions_;
};

/// Hears the game pause, resume and quit, and resets the reminders on each.
class NimbelApplicationEventsSubscriber {
public:
    explicit NimbelApplicationEventsSubscriber(std::shared_ptr<LocalNotificationService> service);

    void OnApplicationStarted();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    std::shared_ptr<LocalNotificationService> service_;
    bool initialized_ = false;
    bool scheduledBackgroundRefresh_ = false;
    CompositeDisposable nextFrame_;
};

/// Tells when the game pauses, resumes or quits. It outlives scene changes.
class NimbelApplicationEvents final : public Component {
public:
    std::function<void(bool)> onApplicationPauseEvent = [](bool) {};
    std::function<void()> onApplicationQuitEvent = [] {};

private:
    void Start() override;
};

/// Sets the reminders up at start-up, and asks once for leave to show them.
class LocalNotificationsRuntime final : public foundation::VRRuntimeBehaviour {
public:
    Ref<NimbelApplicationEvents> nimbelApplicationEvents;
    /// The file of the pending reminders.
    std::filesystem::path schedule;

    Observable<Unit> Initialize() override;

private:
    std::shared_ptr<ZelkNotificationsService> notifications_;
    std::shared_ptr<NimbelApplicationEventsSubscriber> subscriber_;
};

}  // namespace velmora::mobile
