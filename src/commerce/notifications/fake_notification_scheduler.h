#pragma once

#include <map>

#include "commerce/notifications/notifications.h"

namespace velmora::commerce {

/// A notification that the in-memory scheduler holds, under the id it was given.
class ScheduledNotification {
public:
    ScheduledNotification(int id, Notification notification, Date date)
        : id_(id), notification_(std::move(notification)), date_(date) {}

    int Id() const { return id_; }
    const std::string& Title() const { return notification_.Title(); }
    const std::string& Message() const { return notification_.Message(); }
    int BadgeNumber() const { return notification_.BadgeNumber(); }
    const std::string& Ticker() const { return notification_.Ticker(); }
    const std::string& SmallImageName() const { return notification_.SmallImageName(); }
    const std::optional<std::string>& LargeImageName() const { return notification_.LargeImageName(); }
    const std::string& SoundName() const { return notification_.SoundName(); }
    const std::optional<Json>& Payload() const { return notification_.Payload(); }
    Date::Clock::time_point ScheduledTime() const { return date_.Value(); }

private:
    int id_;
    Notification notification_;
    Date date_;
};

/// The in-memory scheduler's notifications, by id.
class ScheduledNotificationsRepository {
public:
    void Add(int id, ScheduledNotification notification);
    /// Nothing happens for an id it lacks.
    void Remove(int id) { notifications_.erase(id); }
    void RemoveAll() { notifications_.clear(); }
    /// Null for an id it lacks.
    const ScheduledNotification* Find(int id) const;
    /// In id order.
    std::vector<ScheduledNotification> All() const;
    /// One past the largest id held: an id freed at the end is given again.
    int NextId() const { return notifications_.empty() ? 1 : notifications_.rbegin()->first + 1; }

private:
    std::map<int, ScheduledNotification> notifications_;
};

/// A scheduler with no platform under it, which writes down what it is asked and, when a notification's time comes,
/// logs it in place of showing it.
class FakeNotificationScheduler final : public INotificationScheduler {
public:
    static constexpr auto FakePayload = R"({"message":"This is a fake payload"})";

    void SetAndroidChannelId(std::string channelId) override;
    void SetAndroidChannelName(std::string channelName) override;
    Observable<Unit> RequestPermission() override { return rx::Return(); }
    NotificationsPermissionStatus GetPermissionStatus() const override {
        return NotificationsPermissionStatus::Allowed;
    }
    void Schedule(const Notification& notification, const Date& date) override;
    void CancelAll() override;
    void ClearAll() override;
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() const override { return true; }
    std::string GetLaunchPayload() const override { return FakePayload; }
    std::string GetNotificationId() const override { return "FakeNotificationId"; }

    std::vector<ScheduledNotification> AllNotifications() const { return repository_.All(); }
    /// Those whose time is still to come.
    std::vector<ScheduledNotification> ScheduledNotifications() const;
    /// Those whose time has passed; they stay until cleared.
    std::vector<ScheduledNotification> LaunchedNotifications() const;

private:
    ScheduledNotificationsRepository repository_;
};

}  // namespace velmora::commerce
