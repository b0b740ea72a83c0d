#pragma once

#include <filesystem>
#include <map>

#include "commerce/notifications/android_notification_scheduler.h"

namespace velmora::commerce {

/// A notification waiting in the device's file.
struct PendingNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string message;
    int badgeNumber = 0;
    std::string smallIcon;
    std::string largeIcon;
    /// Seconds since the epoch.
    std::int64_t fireTime = 0;
    std::string payload;
};

/// The local notifications of a device without a notification tray: what is pending is kept in a file, nothing is
/// ever shown, so nothing opens the game, and leave is granted as soon as it is asked.
class FileAndroidNotifications final : public IAndroidNotifications {
public:
    explicit FileAndroidNotifications(std::filesystem::path file) : file_(std::move(file)) {}

    void RegisterChannel(const AndroidNotificationChannel& channel) override { channels_[channel.id] = channel; }
    bool IsChannelEnabled(std::string_view channelId) const override { return channels_.contains(channelId); }
    int SendNotification(const AndroidNotification& notification, std::string_view channelId) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override {}
    AndroidPermissionState PermissionState() const override { return permission_; }
    void RequestPermission() override { permission_ = AndroidPermissionState::Allowed; }
    std::optional<AndroidLaunchIntent> LaunchIntent() const override { return std::nullopt; }

    /// Read from the file anew.
    static std::vector<PendingNotification> ReadPending(const std::filesystem::path& file);

private:
    void Write(const std::vector<PendingNotification>& pending) const;

    std::filesystem::path file_;
    std::map<std::string, AndroidNotificationChannel, std::less<>> channels_;
    AndroidPermissionState permission_ = AndroidPermissionState::NotRequested;
};

}  // namespace velmora::commerce
