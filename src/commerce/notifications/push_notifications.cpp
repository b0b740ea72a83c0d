/*
 * Looks up a message's deep link and plays out a push registration on a timer.
 */
#include "commerce/notifications/push_notifications.h"

#include <array>

namespace velmora::commerce {

PushNotificationMessage::PushNotificationMessage(std::string id, std::optional<DataMap> data,
                                                 bool notificationWasOpened, std::optional<std::string> error)
    : id_(std::move(id)),
      data_(std::move(data)),
      notificationWasOpened_(notificationWasOpened),
      error_(std::move(error)) {}

std::optional<std::string> PushNotificationMessage::Deeplink() const {
    static constexpr std::array Spellings{"deeplink", "Deeplink", "deepLink", "DeepLink"};
    if (!data_) return std::nullopt;
    // Earlier spellings win: with both "DeepLink" and "deeplink" present, the value of "deeplink"
    // is returned, even an empty one.
    for (const std::string_view key : Spellings) {
        if (const auto found = data_->find(key); found != data_->end()) return found->second;
    }
    return std::nullopt;
}

Observable<std::string> FakePushNotificationsRegistrationHandler::Register() {
    // The callback shares token_, not the handler, so it can finish after the handler is gone. It
    // stores the token before emitting it, so a subscriber already finds it in
    // PushNotificationToken().
    return rx::Timer(RegistrationTime, Clock::Real)
        .Select([token = token_](Unit) {
            *token = TestToken;
            return std::string(TestToken);
        })
        .Timeout(TIME_OUT_SECONDS, Clock::Real);
}

}  // namespace velmora::commerce
