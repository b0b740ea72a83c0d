/*
 * Fills in and checks what the notification types need before anything reaches a scheduler. The
 * builder gathers values, Build() refuses a missing title or message, and the Notification
 * constructor supplies a default small image. Dates turn an interval into a fixed moment, and the
 * service's push operations check their handlers before they forward to them.
 */
#include "commerce/notifications/notifications.h"

#include "engine/core/time.h"

namespace velmora::commerce {

// The small image falls back to "default_icon" when its name is empty. Other values are kept as
// given, and an empty title or message is not refused here.
Notification::Notification(std::string title, std::string message, int badgeNumber, std::string ticker,
                           std::string smallImageName, std::optional<std::string> largeImageName, std::string soundName,
                           std::optional<Json> payload)
    : title_(std::move(title)),
      message_(std::move(message)),
      badgeNumber_(badgeNumber),
      ticker_(std::move(ticker)),
      smallImageName_(smallImageName.empty() ? "default_icon" : std::move(smallImageName)),
      largeImageName_(std::move(largeImageName)),
      soundName_(std::move(soundName)),
      payload_(std::move(payload)) {}

NotificationBuilder& NotificationBuilder::WithTitle(std::string title) {
    title_ = std::move(title);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithMesage(std::string message) {
    message_ = std::move(message);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithBadgeNumber(int badgeNumber) {
    badgeNumber_ = badgeNumber;
    return *this;
}
NotificationBuilder& NotificationBuilder::WithTicker(std::string ticker) {
    ticker_ = std::move(ticker);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithSmallImage(std::string name) {
    smallImageName_ = std::move(name);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithLargeImage(std::string name) {
    largeImageName_ = std::move(name);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithSound(std::string name) {
    soundName_ = std::move(name);
    return *this;
}
NotificationBuilder& NotificationBuilder::WithPayload(Json payload) {
    payload_ = std::move(payload);
    return *this;
}

// Copies out of the builder and leaves it unchanged, so one builder can build several
// notifications, with values altered between calls.
Notification NotificationBuilder::Build() const {
    // Unset and empty are refused alike, but a title of blanks passes.
    if (!title_ || title_->empty()) throw InvalidNotificationData("Title cannot be null. Please provide a Title");
    if (!message_ || message_->empty()) {
        throw InvalidNotificationData("Message cannot be null. Please provide a Message");
    }
    return {*title_, *message_, badgeNumber_, ticker_, smallImageName_, largeImageName_, soundName_, payload_};
}

Date Date::FromSeconds(float seconds) { return FromCustom(Seconds(seconds)); }

// The moment is fixed at this call, not when the notification is scheduled: a Date made at
// 12:00:00 for 90 seconds stays 12:01:30 however late it is used. A negative interval gives a
// moment already past.
Date Date::FromCustom(Seconds interval) {
    // In double: a float would lose whole seconds over two weeks.
    return Date(Calendar::UtcNow() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval.count())));
}

NotificationService::NotificationService(std::shared_ptr<IPushNotificationsRegistrationHandler> registration,
                                         std::shared_ptr<IPushNotificationsMessageReceiverHandler> receiver,
                                         std::shared_ptr<INotificationScheduler> scheduler)
    : registration_(std::move(registration)), receiver_(std::move(receiver)), scheduler_(std::move(scheduler)) {}

// Both handlers are needed: a service given only one of them still throws for the push operations.
// They run this first because either handler may be null.
void NotificationService::CheckPushSetUp() const {
    if (registration_ && receiver_) return;
    throw PushNotificationRegistrationException(
        "Push Notification Registration | MessageReceiver was not setup. Initialize NotificationService with a Push "
        "Notification Registration");
}

std::optional<std::string> NotificationService::PushNotificationToken() const {
    CheckPushSetUp();
    return registration_->PushNotificationToken();
}

Observable<std::string> NotificationService::Register() {
    // Throws from the call itself, not through the returned stream.
    CheckPushSetUp();
    return registration_->Register();
}

Observable<PushNotificationMessage> NotificationService::OnMessageReceived() const {
    CheckPushSetUp();
    return receiver_->OnMessageReceived();
}

std::optional<PushNotificationMessage> NotificationService::ConsumeNotification() {
    CheckPushSetUp();
    return receiver_->ConsumeNotification();
}

}  // namespace velmora::commerce
