#include "commerce/notifications/notification_actions.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is asked, and says the game was opened by whatever notification the test sets.
class RecordingScheduler final : public INotificationScheduler {
public:
    void SetAndroidChannelId(std::string channelId) override { calls.push_back("channel id " + channelId); }
    void SetAndroidChannelName(std::string channelName) override { calls.push_back("channel name " + channelName); }
    Observable<Unit> RequestPermission() override {
        calls.push_back("request permission");
        return rx::Return();
    }
    NotificationsPermissionStatus GetPermissionStatus() const override { return NotificationsPermissionStatus::Denied; }
    void Schedule(const Notification& notification, const Date&) override {
        calls.push_back("schedule " + notification.Title());
    }
    void CancelAll() override { calls.push_back("cancel all"); }
    void ClearAll() override { calls.push_back("clear all"); }
    void ClearBadgeNumber() override { calls.push_back("clear badge"); }
    bool NotificationsEnabled() const override { return true; }
    std::string GetLaunchPayload() const override { return launchPayload; }
    std::string GetNotificationId() const override { return launchId; }

    std::vector<std::string> calls;
    std::string launchPayload;
    std::string launchId;
};

class NotificationLibrary : public GameTest {
protected:
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    std::shared_ptr<INotificationService> local = std::make_shared<NotificationService>(scheduler);
    std::shared_ptr<INotificationService> withPush = std::make_shared<NotificationService>(
        std::make_shared<FakePushNotificationsRegistrationHandler>(),
        std::make_shared<FakePushNotificationsMessageReceiverHandler>(), scheduler);
};

TEST(Notifications, RefuseAnEmptyTitleOrMessageAsMuchAsAnAbsentOne) {
    const auto refusal = [](const NotificationBuilder& builder) {
        try {
            builder.Build();
        } catch (const InvalidNotificationData& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    const std::string noTitle = "Title cannot be null. Please provide a Title";
    const std::string noMessage = "Message cannot be null. Please provide a Message";
    EXPECT_EQ(refusal(NotificationBuilder::New()), noTitle);
    EXPECT_EQ(refusal(NotificationBuilder::New().WithTitle("").WithMesage("")), noTitle);
    EXPECT_EQ(refusal(NotificationBuilder::New().WithTitle("Back to work").WithMesage("")), noMessage);
    EXPECT_EQ(refusal(NotificationBuilder::New().WithTitle("Back to work")), noMessage);
    EXPECT_EQ(refusal(NotificationBuilder::New().WithTitle("Back to work").WithMesage("The line is long")), "built");
}

TEST(PushMessages, LeadWhereTheFirstSpellingOfTheirDeepLinkSays) {
    using Data = PushNotificationMessage::DataMap;
    const auto deeplink = [](std::optional<Data> data) {
        return PushNotificationMessage("1", std::move(data), true, std::nullopt).Deeplink();
    };
    EXPECT_EQ(deeplink(Data{{"DeepLink", "b"}, {"Deeplink", "a"}}), "a");
    EXPECT_EQ(deeplink(Data{{"DeepLink", "b"}, {"deepLink", "c"}, {"deeplink", "d"}}), "d");
    EXPECT_EQ(deeplink(Data{{"DeepLink", "vantrel://shop"}}), "vantrel://shop");
    EXPECT_EQ(deeplink(Data{{"link", "vantrel://shop"}}), std::nullopt);
    EXPECT_EQ(deeplink(std::nullopt), std::nullopt);
}

TEST_F(NotificationLibrary, PushNeedsBothHandlersWhileLocalNotificationsDoNot) {
    const auto refused = [](const std::function<void()>& operation) {
        try {
            operation();
        } catch (const PushNotificationRegistrationException& error) {
            return std::string_view(error.what())
                .starts_with("Push Notification Registration | MessageReceiver was not setup.");
        }
        return false;
    };
    EXPECT_TRUE(refused([&] { GetPushNotificationsToken(local).Execute(); }));
    EXPECT_TRUE(refused([&] { RegisterNotifications(local).Execute(); }));
    EXPECT_TRUE(refused([&] { ListenPushNotificationMessages(local).Execute(); }));
    EXPECT_TRUE(refused([&] { ConsumeNotification(local).Execute(); }));

    AssignAndroidChannelId(local).Execute("Reminders");
    AssignAndroidChannelName(local).Execute("Default");
    ScheduleNotification(local).Execute(NotificationBuilder::New().WithTitle("t").WithMesage("m").Build(),
                                        Date::FromHours(24));
    CancelNotifications(local).Execute();
    ClearShownNotifications(local).Execute();
    ClearBadgeNumbers(local).Execute();
    local->ClearAndCancelAll();
    Record(RequestPermission(local).Execute());
    EXPECT_EQ(GetPermissionStatus(local).Execute(), NotificationsPermissionStatus::Denied);
    EXPECT_THAT(scheduler->calls,
                ElementsAre("channel id Reminders", "channel name Default", "schedule t", "cancel all", "clear all",
                            "clear badge", "clear all", "cancel all", "request permission"));
}

TEST_F(NotificationLibrary, TheStandInPushServiceGivesItsTokenASecondAfterRegistrationAndNoMessages) {
    EXPECT_EQ(GetPushNotificationsToken(withPush).Execute(), std::nullopt);
    const auto& tokens = Record(RegisterNotifications(withPush).Execute());
    const auto& messages = Record(ListenPushNotificationMessages(withPush).Execute());
    Advance(900ms);
    EXPECT_THAT(tokens, IsEmpty());
    Advance(200ms);
    ASSERT_THAT(tokens, ElementsAre(FakePushNotificationsRegistrationHandler::TestToken));
    EXPECT_EQ(tokens[0].size(), 48u);
    EXPECT_EQ(GetPushNotificationsToken(withPush).Execute(), tokens[0]);
    Advance(10s);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(ConsumeNotification(withPush).Execute(), std::nullopt);
}

TEST_F(NotificationLibrary, TheLocalNotificationThatOpenedTheGameIsReadFromItsPayload) {
    const RetrieveLocalNotification retrieve(withPush);
    std::optional<Error> failure;
    bool completed = false;
    std::vector<ArrivedLocalNotification> arrived;
    const auto read = [&] {
        failure.reset();
        completed = false;
        arrived.clear();
        retrieve.Execute().Subscribe(
            subscriptions, [&](const ArrivedLocalNotification& notification) { arrived.push_back(notification); },
            [&](const Error& error) { failure = error; }, [&] { completed = true; });
    };

    // Started by hand.
    read();
    EXPECT_TRUE(completed);
    EXPECT_THAT(arrived, IsEmpty());
    EXPECT_FALSE(failure);

    scheduler->launchId = "3";
    scheduler->launchPayload = R"({"type": "local", "deeplink": "vantrel://shop"})";
    read();
    EXPECT_THAT(arrived,
                ElementsAre(ArrivedLocalNotification{"3", {{"deeplink", "vantrel://shop"}, {"type", "local"}}}));
    EXPECT_TRUE(completed);

    for (const char* unreadable : {R"(["local"])", R"({"badge": 1})", "{"}) {
        scheduler->launchPayload = unreadable;
        read();
        EXPECT_TRUE(failure.has_value()) << unreadable;
        EXPECT_THAT(arrived, IsEmpty()) << unreadable;
    }
}

}  // namespace
}  // namespace velmora::commerce
