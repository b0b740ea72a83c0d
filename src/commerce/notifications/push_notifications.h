#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/reactive/subject.h"

// What a notification brings when it opens the game, and the two collaborators that push messages need.
namespace velmora::commerce {

/// A message pushed to the device, or the one that opened the game.
class PushNotificationMessage {
public:
    using DataMap = std::map<std::string, std::string, std::less<>>;

    PushNotificationMessage(std::string id, std::optional<DataMap> data, bool notificationWasOpened,
                            std::optional<std::string> error);

    const std::string& Id() const { return id_; }
    const std::optional<DataMap>& Data() const { return data_; }
    const std::optional<std::string>& Error() const { return error_; }
    bool NotificationWasOpened() const { return notificationWasOpened_; }
    /// Where the message leads, under whichever spelling of its key the sender chose.
    std::optional<std::string> Deeplink() const;

private:
    std::string id_;
    std::optional<DataMap> data_;
    bool notificationWasOpened_;
    std::optional<std::string> error_;
};

/// The local notification that opened the game.
struct ArrivedLocalNotification {
    std::string Id;
    std::map<std::string, std::string, std::less<>> Payload;

    bool operator==(const ArrivedLocalNotification&) const = default;
};

/// Registers the device for push messages.
class IPushNotificationsRegistrationHandler {
public:
    virtual ~IPushNotificationsRegistrationHandler() = default;

    /// Emits the device's push token.
    virtual Observable<std::string> Register() = 0;
    /// Empty before the first registration.
    virtual std::optional<std::string> PushNotificationToken() const = 0;
};

/// Hears push messages.
class IPushNotificationsMessageReceiverHandler {
public:
    virtual ~IPushNotificationsMessageReceiverHandler() = default;

    virtual Observable<PushNotificationMessage> OnMessageReceived() const = 0;
    /// The message that opened the game, once; empty after that or when there was none.
    virtual std::optional<PushNotificationMessage> ConsumeNotification() = 0;
};

/// Registration on a device with no push service: a second later it is given a fixed token.
class FakePushNotificationsRegistrationHandler final : public IPushNotificationsRegistrationHandler {
public:
    static constexpr Seconds TIME_OUT_SECONDS = 5s;
    static constexpr Seconds RegistrationTime = 1s;
    static constexpr auto TestToken = "VANTRELTESTPUSHTOKEN0000000000000000000000000001";

    Observable<std::string> Register() override;
    std::optional<std::string> PushNotificationToken() const override { return *token_; }

private:
    std::shared_ptr<std::optional<std::string>> token_ = std::make_shared<std::optional<std::string>>();
};

/// A receiver on a device with no push service: no message ever arrives, and none opened the game.
class FakePushNotificationsMessageReceiverHandler final : public IPushNotificationsMessageReceiverHandler {
public:
    Observable<PushNotificationMessage> OnMessageReceived() const override { return messages_; }
    std::optional<PushNotificationMessage> ConsumeNotification() override { return std::nullopt; }

private:
    Subject<PushNotificationMessage> messages_;
};

}  // namespace velmora::commerce
