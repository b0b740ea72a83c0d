#include "commerce/notifications/android_notification_scheduler.h"
#include "commerce/notifications/coroutiner.h"
#include "commerce/notifications/fake_notification_scheduler.h"
#include "commerce/notifications/notification_actions.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Writes down what it is asked, and says the game was opened by whatever notification the test sets.
class RecordingScheduler final : public INotificationScheduler {
public:
    void SetAndroidChannelId(std::string channelId) override { calls.push_back("channel id " + channelId); }
    void SetAndroidChannelName(std::string channelName) override { calls.push_back("channel name " + channelName); }
    Observable<Unit> RequestPermission() override {
        // Written down before the answer, which comes at once, so a test sees the request in its
        // place among the other calls.
        calls.push_back("request permission");
        return rx::Return();
    }
    // A fixed answer that leaves no entry in calls, so reading the status does not disturb the
    // order a test compares.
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
    // Turns the outcome of Build into text: the message of the refusal, or "built" when nothing
    // was thrown. An exception of another type passes through and fails the test.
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
    // With both parts absent the title is the one complained of, so the title is checked before
    // the message.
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
    // The spelling decides and not the order of the entries: "DeepLink" is listed first here and
    // in the next case, yet "Deeplink" wins here with "a" and "deeplink" wins there with "d".
    EXPECT_EQ(deeplink(Data{{"DeepLink", "b"}, {"Deeplink", "a"}}), "a");
    EXPECT_EQ(deeplink(Data{{"DeepLink", "b"}, {"deepLink", "c"}, {"deeplink", "d"}}), "d");
    EXPECT_EQ(deeplink(Data{{"DeepLink", "vantrel://shop"}}), "vantrel://shop");
    // Data without a known spelling and no data at all both give no link rather than an error.
    EXPECT_EQ(deeplink(Data{{"link", "vantrel://shop"}}), std::nullopt);
    EXPECT_EQ(deeplink(std::nullopt), std::nullopt);
}

TEST_F(NotificationLibrary, PushNeedsBothHandlersWhileLocalNotificationsDoNot) {
    // True only for the registration exception with the expected opening words. An operation that
    // runs through gives false, and an exception of another type escapes and fails the test.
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

    // From here the same service does its work without push handlers. Each action adds its entries
    // to calls in the order made, and the refused ones above must have added none, because the
    // whole list is compared.
    AssignAndroidChannelId(local).Execute("Reminders");
    AssignAndroidChannelName(local).Execute("Default");
    ScheduleNotification(local).Execute(NotificationBuilder::New().WithTitle("t").WithMesage("m").Build(),
                                        Date::FromHours(24));
    CancelNotifications(local).Execute();
    ClearShownNotifications(local).Execute();
    ClearBadgeNumbers(local).Execute();
    // One call that makes two entries, "clear all" and then "cancel all", the reverse of the two
    // separate actions above. That is why eight operations give nine entries.
    local->ClearAndCancelAll();
    Record(RequestPermission(local).Execute());
    EXPECT_EQ(GetPermissionStatus(local).Execute(), NotificationsPermissionStatus::Denied);
    EXPECT_THAT(scheduler->calls,
                ElementsAre("channel id Reminders", "channel name Default", "schedule t", "cancel all", "clear all",
                            "clear badge", "clear all", "cancel all", "request permission"));
}

TEST_F(NotificationLibrary, TheStandInPushServiceGivesItsTokenASecondAfterRegistrationAndNoMessages) {
    EXPECT_EQ(GetPushNotificationsToken(withPush).Execute(), std::nullopt);
    // Both lists are references that go on filling while time advances, so they are recorded once
    // and checked at several moments.
    const auto& tokens = Record(RegisterNotifications(withPush).Execute());
    const auto& messages = Record(ListenPushNotificationMessages(withPush).Execute());
    // The two advances stand on either side of the one-second delay: nothing at 900 ms, the token
    // by 1100 ms.
    Advance(900ms);
    EXPECT_THAT(tokens, IsEmpty());
    Advance(200ms);
    ASSERT_THAT(tokens, ElementsAre(FakePushNotificationsRegistrationHandler::TestToken));
    EXPECT_EQ(tokens[0].size(), 48u);
    // Once delivered, the token can also be read directly, where the same call gave nothing before
    // registration.
    EXPECT_EQ(GetPushNotificationsToken(withPush).Execute(), tokens[0]);
    Advance(10s);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(ConsumeNotification(withPush).Execute(), std::nullopt);
}

TEST_F(NotificationLibrary, TheLocalNotificationThatOpenedTheGameIsReadFromItsPayload) {
    // The launch id and payload come from the scheduler shared by the fixture, so changing its
    // fields changes what the next read finds.
    const RetrieveLocalNotification retrieve(withPush);
    std::optional<Error> failure;
    bool completed = false;
    std::vector<ArrivedLocalNotification> arrived;
    // Clears the results of the previous read before subscribing again; otherwise an old failure
    // or arrival could satisfy the next check. The outcome is checked straight after the call,
    // with no step between, so it has to arrive during Subscribe.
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
    // The whole payload is handed on as text pairs, "type" included, together with the launch id.
    EXPECT_THAT(arrived,
                ElementsAre(ArrivedLocalNotification{"3", {{"deeplink", "vantrel://shop"}, {"type", "local"}}}));
    EXPECT_TRUE(completed);

    // Three ways to be unreadable: valid JSON that is not an object, an object whose value is a
    // number and not text, and JSON that breaks off. Each has to end in an error with nothing
    // delivered.
    for (const char* unreadable : {R"(["local"])", R"({"badge": 1})", "{"}) {
        scheduler->launchPayload = unreadable;
        read();
        EXPECT_TRUE(failure.has_value()) << unreadable;
        EXPECT_THAT(arrived, IsEmpty()) << unreadable;
    }
}

// Runs the in-memory scheduler from a fixed date. The calendar is injected for the whole process
// of a test and handed back in the destructor, so that the fixed date does not stay behind for
// later tests.
class InMemoryScheduler : public GameTest {
protected:
    InMemoryScheduler() { Calendar::Inject(Start); }
    ~InMemoryScheduler() override { Calendar::Inject(std::nullopt); }

    // The message is the title with "!" added, so the two can be told apart in the log.
    void ScheduleIn(const char* title, Seconds wait) {
        scheduler.Schedule(NotificationBuilder::New().WithTitle(title).WithMesage(std::string(title) + "!").Build(),
                           Date::FromCustom(wait));
    }
    /// Lets the calendar and the wall clock run on together.
    void Pass(Seconds time) {
        // The calendar is set from the running total and not from this step alone: Pass(1s) and
        // then Pass(2s) put it at Start plus 3 s. It moves before the game time does, so code that
        // runs during Advance already sees the new date.
        Calendar::Inject(Start + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed += time));
        Advance(time);
    }
    static std::vector<int> Ids(const std::vector<ScheduledNotification>& notifications) {
        std::vector<int> ids;
        for (const auto& each : notifications) ids.push_back(each.Id());
        return ids;
    }

    // Midnight, so a wait of 2 s shows in the log as 00:00:02.
    static constexpr DateTime Start{std::chrono::sys_days(std::chrono::year(2026) / 3 / 1)};
    Seconds elapsed{};
    FakeNotificationScheduler scheduler;
};

TEST_F(InMemoryScheduler, LogsEachNotificationWhenItsTimeComesAndKeepsItUntilCleared) {
    ScheduleIn("Soon", 2s);
    ScheduleIn("Later", 1h);
    EXPECT_THAT(Ids(scheduler.ScheduledNotifications()), ElementsAre(1, 2));
    EXPECT_THAT(Logged(LogType::Log), Contains("Schedule message: Soon! - Date: 2026-03-01 00:00:02"));

    Pass(1s);
    // Contains compares whole entries, so the "Schedule message: Soon!" line logged above does not
    // count as "Soon".
    EXPECT_THAT(Logged(LogType::Log), Not(Contains("Soon")));
    // Three seconds have now passed, beyond the 2 s wait. The notification moves to the launched
    // ones but stays among all of them.
    Pass(2s);
    EXPECT_THAT(Logged(LogType::Log), IsSupersetOf({"Soon", "Soon!"}));
    EXPECT_THAT(Ids(scheduler.LaunchedNotifications()), ElementsAre(1));
    EXPECT_THAT(Ids(scheduler.AllNotifications()), ElementsAre(1, 2));

    // Clearing takes what has been shown; cancelling takes what is to come, and its wait with it.
    scheduler.ClearAll();
    EXPECT_THAT(Ids(scheduler.AllNotifications()), ElementsAre(2));
    scheduler.CancelAll();
    EXPECT_THAT(scheduler.AllNotifications(), IsEmpty());
    // Goes well past the hour at which "Later" was due, to show that its wait really ended with
    // the cancelling.
    Pass(2h);
    EXPECT_THAT(Logged(LogType::Log), Not(Contains("Later")));
}

TEST_F(InMemoryScheduler, GivesTheIdAfterTheLargestHeld) {
    ScheduleIn("a", 1min);
    ScheduleIn("b", 1h);
    ScheduleIn("c", 2s);
    // Only c, with its wait of 2 s, has been shown by now, so the clearing below leaves a and b
    // with ids 1 and 2.
    Pass(5s);
    scheduler.ClearAll();  // c, the last id, is freed and given again
    // The largest id still held is 2, so d gets 3, the id that c had.
    ScheduleIn("d", 1min);
    EXPECT_THAT(Ids(scheduler.AllNotifications()), ElementsAre(1, 2, 3));

    ScheduledNotificationsRepository repository;
    EXPECT_EQ(repository.NextId(), 1);
    EXPECT_EQ(repository.Find(1), nullptr);
    // Removing an id that is not held does nothing.
    repository.Remove(1);
    // Stored under 4 although the scheduler gave d the id 3. The next id follows the key, 4 + 1 =
    // 5, and does not fill the gap from 1 to 3.
    repository.Add(4, scheduler.AllNotifications()[2]);
    EXPECT_EQ(repository.NextId(), 5);
    ASSERT_NE(repository.Find(4), nullptr);
    EXPECT_EQ(repository.Find(4)->Title(), "d");
    repository.RemoveAll();
    EXPECT_THAT(repository.All(), IsEmpty());
}

TEST_F(InMemoryScheduler, AnswersForADeviceThatAllowsEverything) {
    scheduler.SetAndroidChannelId("Reminders");
    scheduler.SetAndroidChannelName("Default");
    EXPECT_THAT(Logged(LogType::Log),
                IsSupersetOf({"Android channel id set to Reminders", "Android name set to Default"}));
    EXPECT_EQ(scheduler.GetPermissionStatus(), NotificationsPermissionStatus::Allowed);
    EXPECT_TRUE(scheduler.NotificationsEnabled());
    EXPECT_EQ(scheduler.GetNotificationId(), "FakeNotificationId");
    EXPECT_EQ(Json::Parse(scheduler.GetLaunchPayload()).At("message").AsString(), "This is a fake payload");

    // What opened the game reads as a local notification.
    const auto& arrived =
        Record(RetrieveLocalNotification(std::make_shared<NotificationService>(
                                             std::shared_ptr<INotificationScheduler>(&scheduler, [](auto*) {})))
                   .Execute());
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].Payload.at("message"), "This is a fake payload");
}

// The waits run on the Coroutiner's object, so destroying that object ends them: "Gone" is never
// logged, though 3 s pass after a wait of 2 s. The next call to sharedInstance makes a new host
// under the same name.
TEST_F(InMemoryScheduler, MakesItsHostAgainWhenTheSceneTookIt) {
    Coroutiner& first = Coroutiner::sharedInstance();
    EXPECT_EQ(&Coroutiner::sharedInstance(), &first);
    EXPECT_EQ(first.GetObject().Name(), "Coroutiner_Singleton");
    ScheduleIn("Gone", 2s);
    // The reference first must not be used after this, which is why the last check asks for the
    // instance again.
    first.GetObject().Destroy();
    Step();
    Pass(3s);
    EXPECT_THAT(Logged(LogType::Log), Not(Contains("Gone")));
    EXPECT_EQ(Coroutiner::sharedInstance().GetObject().Name(), "Coroutiner_Singleton");
}

/// A device that writes down what it is given, and whose permission answer the test gives.
class ScriptedDevice final : public IAndroidNotifications {
public:
    void RegisterChannel(const AndroidNotificationChannel& channel) override { channels.push_back(channel); }
    bool IsChannelEnabled(std::string_view channelId) const override { return channelId == enabledChannel; }
    int SendNotification(const AndroidNotification& notification, std::string_view channelId) override {
        // The channel id arrives as a view, so it is copied into a string that the list can keep.
        sent.emplace_back(notification, std::string(channelId));
        // Ids count from 1, as the new entry is already in the list.
        return int(sent.size());
    }
    void CancelAllScheduledNotifications() override {}
    void CancelAllDisplayedNotifications() override {}
    AndroidPermissionState PermissionState() const override { return permission; }
    // Leaves the request open. Nothing here answers it; the test does so by writing another state
    // to permission.
    void RequestPermission() override { permission = AndroidPermissionState::RequestPending; }
    std::optional<AndroidLaunchIntent> LaunchIntent() const override { return launch; }

    std::vector<AndroidNotificationChannel> channels;
    std::vector<std::pair<AndroidNotification, std::string>> sent;
    std::string enabledChannel;
    AndroidPermissionState permission = AndroidPermissionState::NotRequested;
    std::optional<AndroidLaunchIntent> launch;
};

// The scheduler is built from the device, so the device has to stay declared before it. The test
// keeps its own pointer to change the device's state and read what was sent.
class AndroidScheduler : public GameTest {
protected:
    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
    AndroidNotificationScheduler scheduler{device};
};

TEST_F(AndroidScheduler, RegistersItsChannelAtTheFirstSchedulingOnly) {
    scheduler.SetAndroidChannelId("Reminders");
    // Setting the id only stores it; the device hears of the channel when something is first
    // scheduled.
    EXPECT_FALSE(scheduler.ChannelIsRegistered());
    EXPECT_THAT(device->channels, IsEmpty());

    scheduler.Schedule(NotificationBuilder::New().WithTitle("Back").WithMesage("The line is long").Build(),
                       Date::FromHours(24));
    ASSERT_EQ(device->channels.size(), 1u);
    const auto& channel = device->channels[0];
    EXPECT_EQ(channel.id, "Reminders");
    // No channel name was set in this test, so the name falls back to "default", as the
    // description does.
    EXPECT_EQ(channel.name, "default");
    EXPECT_EQ(channel.description, "default");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_TRUE(!channel.canBypassDnd && channel.canShowBadge && !channel.enableLights && !channel.enableVibration);
    EXPECT_THAT(channel.vibrationPattern, IsEmpty());
    EXPECT_EQ(channel.lockScreenVisibility, 0);
    EXPECT_TRUE(scheduler.ChannelIsRegistered());

    // A channel named later gets the notifications, unregistered.
    scheduler.SetAndroidChannelId("Offers");
    scheduler.Schedule(NotificationBuilder::New()
                           .WithTitle("Sale")
                           .WithMesage("Half price")
                           .WithBadgeNumber(4)
                           .WithLargeImage("large_icon")
                           .WithPayload(Json(Json::Object{{"type", "local"}}))
                           .Build(),
                       Date::FromMinutes(5));
    // Still one channel on the device, although the second notification went out under another id.
    EXPECT_EQ(device->channels.size(), 1u);
    ASSERT_EQ(device->sent.size(), 2u);

    // Taken after both sends, since a reference into the list could be left dangling when the list
    // grows.
    const auto& [first, firstChannel] = device->sent[0];
    EXPECT_EQ(firstChannel, "Reminders");
    EXPECT_EQ(first.title, "Back");
    EXPECT_EQ(first.text, "The line is long");
    EXPECT_EQ(first.smallIcon, "default_icon");
    EXPECT_EQ(first.largeIcon, "");
    // The first notification set no badge number or image and gets 1 and the default small icon;
    // the second shows that given values are passed on.
    EXPECT_EQ(first.number, 1);
    EXPECT_TRUE(first.shouldAutoCancel);
    EXPECT_EQ(first.intentData, "");

    const auto& [second, secondChannel] = device->sent[1];
    EXPECT_EQ(secondChannel, "Offers");
    EXPECT_EQ(second.largeIcon, "large_icon");
    EXPECT_EQ(second.number, 4);
    EXPECT_EQ(second.intentData, R"({"type":"local"})");
    // Five minutes against twenty-four hours: the fire time follows the date given and not the
    // order of scheduling.
    EXPECT_LT(second.fireTime, first.fireTime);
}

TEST_F(AndroidScheduler, ReportsAPendingRequestAsNotRequestedAndAnswersItOnceThePlayerHas) {
    using enum AndroidPermissionState;
    // Five device states fold into three: both kinds of denial read as Denied, and a pending
    // request reads as NotRequested.
    const std::vector<std::pair<AndroidPermissionState, NotificationsPermissionStatus>> table{
        {NotRequested, NotificationsPermissionStatus::NotRequested},
        {Allowed, NotificationsPermissionStatus::Allowed},
        {Denied, NotificationsPermissionStatus::Denied},
        {DeniedDontAskAgain, NotificationsPermissionStatus::Denied},
        {RequestPending, NotificationsPermissionStatus::NotRequested}};
    for (const auto& [state, status] : table) {
        device->permission = state;
        EXPECT_EQ(scheduler.GetPermissionStatus(), status) << int(state);
    }
    // A value outside the enumeration is refused with an exception and not mapped to some default
    // status.
    device->permission = AndroidPermissionState(9);
    EXPECT_THROW(scheduler.GetPermissionStatus(), std::out_of_range);

    device->permission = NotRequested;
    const auto& answered = Record(scheduler.RequestPermission());
    // The device stays at RequestPending through these steps, so the observable has to keep
    // waiting without a value.
    Step(10);
    EXPECT_THAT(answered, IsEmpty());
    EXPECT_EQ(scheduler.GetPermissionStatus(), NotificationsPermissionStatus::NotRequested);
    // A refusal is an answer too: the observable gives its one value once the state is no longer
    // pending.
    device->permission = Denied;
    Step(2);
    EXPECT_EQ(answered.size(), 1u);
}

TEST_F(AndroidScheduler, ReadsTheChannelSwitchAndTheNotificationThatOpenedTheGame) {
    scheduler.SetAndroidChannelId("Reminders");
    EXPECT_FALSE(scheduler.NotificationsEnabled());
    // The device compares ids, so the switch is read for the channel set on the scheduler, even
    // though nothing was scheduled and no channel registered.
    device->enabledChannel = "Reminders";
    EXPECT_TRUE(scheduler.NotificationsEnabled());

    EXPECT_EQ(scheduler.GetLaunchPayload(), "");
    EXPECT_EQ(scheduler.GetNotificationId(), "");
    // The payload comes back unchanged, and the numeric id 42 comes back as text.
    device->launch = AndroidLaunchIntent{42, R"({"type":"local"})"};
    EXPECT_EQ(scheduler.GetLaunchPayload(), R"({"type":"local"})");
    EXPECT_EQ(scheduler.GetNotificationId(), "42");
}

}  // namespace
}  // namespace velmora::commerce
