#pragma once

#include <optional>

#include "commerce/notifications/notifications.h"

namespace velmora::commerce {

/// A channel of the device's notifications, with the settings it is registered with.
struct AndroidNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// The platform's default importance.
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    /// 0 is private: shown on the lock screen without its contents.
    int lockScreenVisibility = 0;
};

/// One notification as the device shows it.
struct AndroidNotification {
    std::string title;
    std::string text;
    Date::Clock::time_point fireTime;
    std::string smallIcon;
    std::string largeIcon;
    int number = 0;
    bool shouldAutoCancel = false;
    /// Handed back to the game when the notification opens it.
    std::string intentData;
};

enum class AndroidPermissionState { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

/// The notification that opened the game.
struct AndroidLaunchIntent {
    int id = 0;
    std::string intentData;
};

/// The device's local notifications: its channels, what it shows and when, the leave to show them, and what opened
/// the game.
class IAndroidNotifications {
public:
    virtual ~IAndroidNotifications() = default;

    virtual void RegisterChannel(const AndroidNotificationChannel& channel) = 0;
    virtual bool IsChannelEnabled(std::string_view channelId) const = 0;
    /// Returns the device's id for it.
    virtual int SendNotification(const AndroidNotification& notification, std::string_view channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual AndroidPermissionState PermissionState() const = 0;
    /// The state is `RequestPending` until the player has answered.
    virtual void RequestPermission() = 0;
    /// Empty when the game was not opened by a notification.
    virtual std::optional<AndroidLaunchIntent> LaunchIntent() const = 0;
};

/// Schedules notifications on one channel of the device, which it registers at its first scheduling.
class AndroidNotificationScheduler final : public INotificationScheduler {
public:
    explicit AndroidNotificationScheduler(std::shared_ptr<IAndroidNotifications> device) : device_(std::move(device)) {}

    /// Takes effect for the channel's registration, if that is still to come, and for every later notification.
    void SetAndroidChannelId(std::string channelId) override { channelId_ = std::move(channelId); }
    void SetAndroidChannelName(std::string channelName) override { channelName_ = std::move(channelName); }
    /// Emits once the player has answered, whatever the answer.
    Observable<Unit> RequestPermission() override;
    /// Throws `std::out_of_range` for a state the device should not have.
    NotificationsPermissionStatus GetPermissionStatus() const override;
    void Schedule(const Notification& notification, const Date& date) override;
    void CancelAll() override { device_->CancelAllScheduledNotifications(); }
    void ClearAll() override { device_->CancelAllDisplayedNotifications(); }
    /// The device keeps no badge number of its own.
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() const override { return device_->IsChannelEnabled(channelId_); }
    std::string GetLaunchPayload() const override;
    std::string GetNotificationId() const override;

    bool ChannelIsRegistered() const { return channelRegistered_; }

private:
    void RegisterChannel();

    std::shared_ptr<IAndroidNotifications> device_;
    std::string channelId_ = "default";
    std::string channelName_ = "default";
    bool channelRegistered_ = false;
};

}  // namespace velmora::commerce
