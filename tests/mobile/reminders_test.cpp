/*
 * Checks when local reminders are scheduled and what they carry, then the rules for building a
 * notification and for opening remote addresses. The reminder tests use the real service chain,
 * which ends in a pending.json file in a temporary directory, and FireHours reads that file back
 * as hours from a fixed start date. Tests move the injected calendar or change loggedIn between
 * resets and compare the hours again.
 */
#include "commerce/notifications/file_android_notifications.h"
#include "mobile/reminders/local_reminders.h"
#include "mobile/widgets/scene_widgets.h"
#include "support/game_test.h"

namespace velmora::mobile {
namespace {

using commerce::AndroidNotificationScheduler;
using commerce::FileAndroidNotifications;
using testing::ElementsAre;

class Reminders : public GameTest {
protected:
    Reminders() { Calendar::Inject(Start); }
    // The injected date is global, so it is withdrawn here; otherwise later tests would still run
    // on the fixture's date.
    ~Reminders() override { Calendar::Inject(std::nullopt); }

    /// The hours from the start at which each pending reminder fires.
    std::vector<std::int64_t> FireHours() const {
        std::vector<std::int64_t> hours;
        // Both times are in seconds since the epoch, and the division drops any part of an hour: a
        // reminder 86400 seconds after the start gives 24.
        for (const auto& pending : FileAndroidNotifications::ReadPending(file.Path() / "pending.json"))
            hours.push_back((pending.fireTime - StartSeconds()) / 3600);
        return hours;
    }
    static std::int64_t StartSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(Start.time_since_epoch()).count();
    }

    std::shared_ptr<LocalNotificationService> Service() {
        // The login state is handed over as a function on this fixture, so a later change of
        // loggedIn reaches a service that is already built. The service must therefore not be used
        // after the fixture is gone.
        return std::make_shared<LocalNotificationService>(
            std::make_shared<ZelkNotificationsService>(std::make_shared<AndroidNotificationScheduler>(
                std::make_shared<FileAndroidNotifications>(file.Path() / "pending.json"))),
            LocalNotificationProviders(), [this] { return loggedIn; });
    }

    static constexpr DateTime Start{std::chrono::sys_days(std::chrono::year(2026) / 3 / 1)};
    TemporaryDirectory file;
    bool loggedIn = true;
};

TEST_F(Reminders, AreFourOnTheirChannelCountedFromTheLastVisit) {
    const auto service = Service();
    service->ResetLongTermNotifications();
    // One, two, seven and fourteen days after the visit.
    EXPECT_THAT(FireHours(), ElementsAre(24, 48, 168, 336));
    const auto pending = FileAndroidNotifications::ReadPending(file.Path() / "pending.json");
    EXPECT_EQ(pending[0].channelId, "ZelkNotificationChannel");
    EXPECT_EQ(pending[0].title, "Dudiviza Alert! 🚨✈️");
    EXPECT_EQ(pending[0].badgeNumber, 1);
    EXPECT_EQ(pending[0].smallIcon, "small_icon");
    EXPECT_EQ(pending[0].largeIcon, "large_icon");
    EXPECT_EQ(pending[0].payload, R"({"type":"local"})");

    // Coming back a day later moves them all on, with none left over.
    Calendar::Inject(Start + std::chrono::hours(24));
    service->ResetAllNotifications();
    // Each hour is 24 more than before, for instance 336 + 24 = 360, and there are still four
    // entries, so the earlier set was replaced.
    EXPECT_THAT(FireHours(), ElementsAre(48, 72, 192, 360));

    loggedIn = false;
    // Logged out, a reset still clears what was pending but schedules nothing new.
    service->ResetAllNotifications();
    EXPECT_TRUE(FireHours().empty());
}

TEST_F(Reminders, APauseTwiceInAFrameResetsOnceAndNothingHappensBeforeTheStart) {
    NimbelApplicationEventsSubscriber subscriber(Service());
    // Neither a pause nor a quit may write reminders until OnApplicationStarted has been called.
    subscriber.OnApplicationPause(true);
    subscriber.OnApplicationQuit();
    Step(2);
    EXPECT_TRUE(FireHours().empty());

    subscriber.OnApplicationStarted();
    subscriber.OnApplicationPause(true);
    subscriber.OnApplicationPause(true);
    Step(2);
    // Four and not eight: the second pause in the same frame adds no second set.
    EXPECT_EQ(FireHours().size(), 4u);
}

TEST(Notifications, NeedATitleAndAMessage) {
    using commerce::NotificationBuilder;
    EXPECT_THROW(NotificationBuilder::New().WithMesage("m").Build(), commerce::InvalidNotificationData);
    EXPECT_THROW(NotificationBuilder::New().WithTitle("t").Build(), commerce::InvalidNotificationData);
    const auto built = NotificationBuilder::New().WithTitle("t").WithMesage("m").Build();
    // Only title and message were given, so these are the builder's own defaults; the reminders
    // above carry another icon and a payload because the service sets them.
    EXPECT_EQ(built.BadgeNumber(), 1);
    EXPECT_EQ(built.SmallImageName(), "default_icon");
    EXPECT_FALSE(built.Payload().has_value());
}

class RemoteLinks : public GameTest {};

TEST_F(RemoteLinks, OpenOnlyWebPages) {
    // Opening is switched off in tests; what is refused says so.
    OpenRemoteAddress("");
    // Neither the empty address nor the https one leaves a warning, so the two warnings counted
    // below belong to the file and javascript addresses.
    OpenRemoteAddress("https://example.invalid/page");
    EXPECT_TRUE(Logged(LogType::Warning).empty());
    OpenRemoteAddress("file:///etc/passwd");
    OpenRemoteAddress("javascript:alert(1)");
    EXPECT_EQ(Logged(LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace velmora::mobile
