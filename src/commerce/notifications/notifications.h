/*
 * Defines what a notification is, when it fires and who handles it. A NotificationBuilder produces
 * a Notification, a Date fixes its moment, and both go through INotificationService::Schedule() to
 * the scheduler. NotificationService keeps no list of notifications itself: it passes local
 * operations to one INotificationScheduler and push operations to two handlers. The handlers are
 * optional, the scheduler is not.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "commerce/notifications/push_notifications.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/reactive/observable.h"

// Local notifications and push messages behind one service, so that a game can schedule, cancel and inspect them and
// read how it was opened without touching the platform.
namespace velmora::commerce {

using InvalidNotificationData = NamedException<"Velmora.Notifications.Domain.InvalidNotificationData">;
using PushNotificationRegistrationException =
    NamedException<"Velmora.Notifications.Domain.PushNotificationRegistrationException">;

/// What a notification shows, and what it hands back when it opens the game.
class Notification {
public:
    // Takes the values as they come. The title and message are checked in
    // NotificationBuilder::Build(), so code that constructs one directly has to see to them
    // itself.
    Notification(std::string title, std::string message, int badgeNumber, std::string ticker,
                 std::string smallImageName, std::optional<std::string> largeImageName, std::string soundName,
                 std::optional<Json> payload);
    virtual ~Notification() = default;

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }
    int BadgeNumber() const { return badgeNumber_; }
    const std::string& Ticker() const { return ticker_; }
    const std::string& SmallImageName() const { return smallImageName_; }
    const std::optional<std::string>& LargeImageName() const { return largeImageName_; }
    const std::string& SoundName() const { return soundName_; }
    const std::optional<Json>& Payload() const { return payload_; }

private:
    std::string title_;
    std::string message_;
    int badgeNumber_;
    std::string ticker_;
    std::string smallImageName_;
    // Absent stays absent, whereas an empty small image name is replaced in the constructor.
    std::optional<std::string> largeImageName_;
    std::string soundName_;
    std::optional<Json> payload_;
};

// Gathers a notification's values in any order. The With methods return the builder itself for
// chaining, and a second call for the same value replaces the first.
class NotificationBuilder {
public:
    static NotificationBuilder New() { return {}; }

    NotificationBuilder& WithTitle(std::string title);
    NotificationBuilder& WithMesage(std::string message);
    NotificationBuilder& WithBadgeNumber(int badgeNumber);
    NotificationBuilder& WithTicker(std::string ticker);
    NotificationBuilder& WithSmallImage(std::string name);
    NotificationBuilder& WithLargeImage(std::string name);
    NotificationBuilder& WithSound(std::string name);
    NotificationBuilder& WithPayload(Json payload);
    /// Throws InvalidNotificationData without a title or a message, or with an empty one.
    Notification Build() const;

private:
    // Unset until its With method is called, which Build() treats like an empty text.
    std::optional<std::string> title_;
    std::optional<std::string> message_;
    // A built notification carries a badge of 1 unless WithBadgeNumber() says otherwise.
    int badgeNumber_ = 1;
    std::string ticker_;
    // Left empty, it becomes "default_icon" in the Notification that is built.
    std::string smallImageName_;
    std::optional<std::string> largeImageName_;
    std::string soundName_;
    std::optional<Json> payload_;
};

/// When a notification fires: a moment counted from now on the calendar.
class Date {
public:
    using Clock = std::chrono::system_clock;

    // Fractions count, and zero or less gives a moment that is not in the future.
    static Date FromSeconds(float seconds);
    // Longer units pass down to the shorter ones: FromDays(0.5f) calls FromHours(12), then
    // FromMinutes(720), then FromSeconds(43200).
    static Date FromMinutes(float minutes) { return FromSeconds(minutes * 60); }
    static Date FromHours(float hours) { return FromMinutes(hours * 60); }
    static Date FromDays(float days) { return FromHours(days * 24); }
    static Date FromCustom(Seconds interval);

    Clock::time_point Value() const { return launchTime_; }

private:
    // Private, so that a new moment comes through the From functions, counted from the current
    // time.
    explicit Date(Clock::time_point launchTime) : launchTime_(launchTime) {}

    Clock::time_point launchTime_;
};

// NotRequested is zero, so a value-initialised status reads as not asked yet.
enum class NotificationsPermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2 };

/// Where notifications are scheduled on this platform.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    virtual void SetAndroidChannelId(std::string channelId) = 0;
    virtual void SetAndroidChannelName(std::string channelName) = 0;
    // The stream emits a Unit and no answer; whether leave was given is read from
    // GetPermissionStatus().
    virtual Observable<Unit> RequestPermission() = 0;
    virtual NotificationsPermissionStatus GetPermissionStatus() const = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    /// The pending ones.
    virtual void CancelAll() = 0;
    /// The ones already shown.
    virtual void ClearAll() = 0;
    virtual void ClearBadgeNumber() = 0;
    // Asked of the scheduler directly; INotificationService has no counterpart to it.
    virtual bool NotificationsEnabled() const = 0;
    // RetrieveLocalNotification parses this as a JSON object whose values are texts, and takes an
    // empty string for no notification.
    virtual std::string GetLaunchPayload() const = 0;
    virtual std::string GetNotificationId() const = 0;
};

/// Schedules, cancels and inspects notifications, tells how the game was opened, and hears push messages.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // The push operations throw PushNotificationRegistrationException on a service made without push handlers.
    virtual std::optional<std::string> PushNotificationToken() const = 0;
    virtual Observable<std::string> Register() = 0;
    virtual Observable<PushNotificationMessage> OnMessageReceived() const = 0;
    virtual Observable<Unit> RequestPermission() = 0;
    virtual NotificationsPermissionStatus GetPermissionStatus() const = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    virtual void ClearAndCancelAll() = 0;
    virtual void ClearBadgeNumbers() = 0;
    virtual void CancelAll() = 0;
    virtual void ClearAll() = 0;
    virtual void SetAndroidChannelId(std::string channelId) = 0;
    virtual void SetAndroidChannelName(std::string channelName) = 0;
    // Not const, because the opening message is handed over only once.
    virtual std::optional<PushNotificationMessage> ConsumeNotification() = 0;
    /// Empty when the game was not opened by a notification.
    virtual std::string GetLaunchPayload() const = 0;
    virtual std::string GetNotificationId() const = 0;
};

// Local operations go straight to the scheduler, which is dereferenced unchecked and so must not
// be null. Push operations are checked first and throw if either handler is absent.
class NotificationService final : public INotificationService {
public:
    NotificationService(std::shared_ptr<IPushNotificationsRegistrationHandler> registration,
                        std::shared_ptr<IPushNotificationsMessageReceiverHandler> receiver,
                        std::shared_ptr<INotificationScheduler> scheduler);
    /// Local notifications alone.
    explicit NotificationService(std::shared_ptr<INotificationScheduler> scheduler)
        : NotificationService(nullptr, nullptr, std::move(scheduler)) {}

    std::optional<std::string> PushNotificationToken() const override;
    Observable<std::string> Register() override;
    Observable<PushNotificationMessage> OnMessageReceived() const override;
    Observable<Unit> RequestPermission() override { return scheduler_->RequestPermission(); }
    NotificationsPermissionStatus GetPermissionStatus() const override { return scheduler_->GetPermissionStatus(); }
    void Schedule(const Notification& notification, const Date& date) override {
        scheduler_->Schedule(notification, date);
    }
    // Shown and pending notifications are separate sets, so it takes both calls to be rid of them
    // all.
    void ClearAndCancelAll() override {
        scheduler_->ClearAll();
        scheduler_->CancelAll();
    }
    void ClearBadgeNumbers() override { scheduler_->ClearBadgeNumber(); }
    void CancelAll() override { scheduler_->CancelAll(); }
    void ClearAll() override { scheduler_->ClearAll(); }
    void SetAndroidChannelId(std::string channelId) override { scheduler_->SetAndroidChannelId(std::move(channelId)); }
    void SetAndroidChannelName(std::string channelName) override {
        scheduler_->SetAndroidChannelName(std::move(channelName));
    }
    std::optional<PushNotificationMessage> ConsumeNotification() override;
    std::string GetLaunchPayload() const override { return scheduler_->GetLaunchPayload(); }
    std::string GetNotificationId() const override { return scheduler_->GetNotificationId(); }

private:
    void CheckPushSetUp() const;

    // Null, like the receiver, in a service made for local notifications alone.
    std::shared_ptr<IPushNotificationsRegistrationHandler> registration_;
    std::shared_ptr<IPushNotificationsMessageReceiverHandler> receiver_;
    std::shared_ptr<INotificationScheduler> scheduler_;
};

}  // namespace velmora::commerce
