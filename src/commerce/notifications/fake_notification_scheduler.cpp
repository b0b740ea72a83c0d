/*
 * Imitates a device's notifications by keeping them in a repository and writing them to the log
 * when they fall due. Schedule stores the notification and also starts a wait on the shared
 * Coroutiner. Whether a notification is still to come or already launched is not stored but worked
 * out from its time at each query. CancelAll removes the first group and ClearAll the second.
 */
#include "commerce/notifications/fake_notification_scheduler.h"

#include <fmt/chrono.h>

#include "commerce/notifications/coroutiner.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace velmora::commerce {
namespace {

Date::Clock::time_point Now() { return Calendar::UtcNow(); }

// A notification due at this very moment still counts as to come. Both lists rest on this one
// test, so they divide the repository between them.
bool IsToCome(const ScheduledNotification& notification) { return notification.ScheduledTime() >= Now(); }

}  // namespace

void ScheduledNotificationsRepository::Add(int id, ScheduledNotification notification) {
    // An id already in use has its notification replaced.
    notifications_.insert_or_assign(id, std::move(notification));
}

// The pointer leads into the repository, so it must not be kept beyond the removal of its entry.
const ScheduledNotification* ScheduledNotificationsRepository::Find(int id) const {
    const auto found = notifications_.find(id);
    return found == notifications_.end() ? nullptr : &found->second;
}

std::vector<ScheduledNotification> ScheduledNotificationsRepository::All() const {
    std::vector<ScheduledNotification> all;
    for (const auto& [id, notification] : notifications_) all.push_back(notification);
    return all;
}

void FakeNotificationScheduler::SetAndroidChannelId(std::string channelId) {
    Log::Info("Android channel id set to {}", channelId);
}

void FakeNotificationScheduler::SetAndroidChannelName(std::string channelName) {
    Log::Info("Android name set to {}", channelName);
}

void FakeNotificationScheduler::Schedule(const Notification& notification, const Date& date) {
    Log::Info("Schedule message: {} - Date: {:%F %T}", notification.Message(),
              std::chrono::floor<std::chrono::seconds>(date.Value()));
    repository_.Add(repository_.NextId(), {repository_.NextId(), notification, date});
    // A date already past would give a negative wait: 5 seconds ago gives -5, which is raised to 0
    // so that the message is logged without delay.
    const auto wait = std::max(Seconds(0), std::chrono::duration_cast<Seconds>(date.Value() - Now()));
    // The texts are copied because the caller's notification may be gone when the wait ends.
    Coroutiner::sharedInstance().StartWait(wait, [title = notification.Title(), message = notification.Message()] {
        Log::Info("{}", title);
        Log::Info("{}", message);
    });
}

void FakeNotificationScheduler::CancelAll() {
    Log::Info("Cancel All");
    // The loop runs over a copy, so removing entries from the repository does not disturb it.
    for (const auto& notification : ScheduledNotifications()) repository_.Remove(notification.Id());
    // Without this, cancelled notifications would still be logged when their time came.
    Coroutiner::sharedInstance().StopAllWaits();
}

void FakeNotificationScheduler::ClearAll() {
    Log::Info("Clear All");
    // Waits are left running, since notifications still to come must yet be logged.
    for (const auto& notification : LaunchedNotifications()) repository_.Remove(notification.Id());
}

std::vector<ScheduledNotification> FakeNotificationScheduler::ScheduledNotifications() const {
    auto all = repository_.All();
    std::erase_if(all, [](const auto& notification) { return !IsToCome(notification); });
    return all;
}

std::vector<ScheduledNotification> FakeNotificationScheduler::LaunchedNotifications() const {
    auto all = repository_.All();
    std::erase_if(all, IsToCome);
    return all;
}

}  // namespace velmora::commerce
