/*
 * Keeps a device's pending notifications as a JSON array in one file. The file is the only record
 * of them: adding one reads the whole list, appends to it and writes the whole list back, so no
 * copy in memory can drift from it. Cancelling writes an empty list, and ReadPending() and Write()
 * have to agree on one set of keys.
 */
#include "commerce/notifications/file_android_notifications.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace velmora::commerce {

int FileAndroidNotifications::SendNotification(const AndroidNotification& notification, std::string_view channelId) {
    auto pending = ReadPending(file_);
    // Entries are appended in id order, so the last one holds the largest id: after 1, 2 and 3
    // comes 4. Cancelling empties the list, and numbering starts again at 1.
    const int id = pending.empty() ? 1 : pending.back().id + 1;
    pending.push_back(
        {id, std::string(channelId), notification.title, notification.text, notification.number, notification.smallIcon,
         notification.largeIcon,
         std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch()).count(),
         notification.intentData});
    Write(pending);
    return id;
}

void FileAndroidNotifications::CancelAllScheduledNotifications() { Write({}); }

// A file that cannot be read, such as one not written yet, counts as no notifications.
std::vector<PendingNotification> FileAndroidNotifications::ReadPending(const std::filesystem::path& file) {
    std::vector<PendingNotification> pending;
    const auto text = ReadFile(file);
    if (!text) return pending;
    try {
        const Json all = Json::Parse(*text);
        for (const Json& entry : all.AsArray()) {
            pending.push_back(
                {int(entry.At("id").AsInteger()), entry.At("channel").AsString(), entry.At("title").AsString(),
                 entry.At("message").AsString(), int(entry.At("badge").AsInteger()), entry.At("smallIcon").AsString(),
                 entry.At("largeIcon").AsString(), entry.At("fireTime").AsInteger(), entry.At("payload").AsString()});
        }
    } catch (const std::exception& error) {
        // Notifications that cannot be read are notifications that will not come.
        Log::Warning("The pending notifications were unreadable: {}", error.what());
        // Entries parsed before the failure are dropped as well, so the next SendNotification()
        // writes a file with its own entry alone.
        return {};
    }
    return pending;
}

void FileAndroidNotifications::Write(const std::vector<PendingNotification>& pending) const {
    Json::Array entries;
    for (const auto& each : pending) {
        entries.push_back(Json(Json::Object{{"id", each.id},
                                            {"channel", each.channelId},
                                            {"title", each.title},
                                            {"message", each.message},
                                            {"badge", each.badgeNumber},
                                            {"smallIcon", each.smallIcon},
                                            {"largeIcon", each.largeIcon},
                                            {"fireTime", each.fireTime},
                                            {"payload", each.payload}}));
    }
    WriteFileAtomically(file_, Json(std::move(entries)).Dump());
}

}  // namespace velmora::commerce
