/*
 * Checks the small services and helpers the game is built on: settings, the main thread queue,
 * random choice, frame rate tracking, stream operators, maps, platforms, text and preferences.
 * Several of them keep static state, such as the current environment and platform or the
 * dispatcher, so a test sets what it depends on before it asks. Time moves only when a test steps
 * the world, which lets the random service and the tracker be checked without real waiting.
 */
#include <thread>

#include "foundation/collections/lists.h"
#include "foundation/collections/map.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "foundation/monitoring/fps_tracker.h"
#include "foundation/random/random_service.h"
#include "foundation/settings/application_settings.h"
#include "foundation/settings/environment.h"
#include "foundation/streams/single_shot.h"
#include "foundation/utils/player_prefs.h"
#include "foundation/utils/strings.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::foundation {
namespace {

using ::testing::ElementsAre;

using Utilities = GameTest;

TEST_F(Utilities, SettingsFollowTheEnvironmentAndTheFirstOfAnIdCounts) {
    const auto settings = ScriptableNimbelSettings::Read({Json::Parse(R"({"Settings": [
        {"Id": "url", "Production": "p", "Qa": "q", "Development": "d"}, {"Id": "url", "value": "later"},
        {"Id": "size", "IgnoreEditor": false, "Editor": 1, "Android": 2, "iOS": 3}]})"),
                                                          "settings"});
    CurrentEnvironment::Set(Environment::STAGING);
    // Staging has no value of its own in the entry and takes the one for development. The second
    // "url" entry is never reached.
    EXPECT_EQ(settings.Get<std::string>("url"), "d");
    CurrentEnvironment::Set(Environment::PRODUCTION);
    // The settings were read once, before the change, so the environment is looked up at each Get
    // and not when the text is read.
    EXPECT_EQ(settings.Get<std::string>("url"), "p");
    // The entry does not ignore the editor, so its value 1 wins here over those of the devices.
    EXPECT_EQ(settings.Get<int>("size"), 1);
    EXPECT_EQ(settings.GetSettingOrFail("size").GetName(), "Platform Int32");
    EXPECT_THROW(settings.Get<bool>("size"), InvalidCastException);
    EXPECT_THAT([&] { settings.Get<int>("x"); }, ::testing::ThrowsMessage<Exception>("No value found with id: x"));
    EXPECT_TRUE(NimbelApplicationSettings::Contains("GAME_ID"));
}

TEST_F(Utilities, DispatchedActionsRunInOrderAndOutliveTheirDispatcher) {
    std::vector<int> order;
    auto& dispatcher = NimbelMainThreadDispatcher::Instance();
    // The dispatcher is switched off and destroyed before anything is queued, so it cannot be the
    // one that runs the actions.
    dispatcher.GetObject().SetActive(false).Destroy();
    std::thread([&] {
        // This action queues another one while it runs. By then the second action is already
        // waiting, so the new one goes behind it and 1 comes before 2.
        dispatcher.Enqueue([&] { NimbelMainThreadDispatcher::Instance().Enqueue([&] { order.push_back(2); }); });
        dispatcher.Enqueue([&] { order.push_back(1); });
    }).join();
    Step();
    // Asking for the instance again provides a living dispatcher, which takes over what is still
    // queued.
    NimbelMainThreadDispatcher::Instance();
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(Utilities, TheRandomServiceRepeatsForTheSameMillisecond) {
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = RandomService().RandomizeList(list);
    EXPECT_THAT(shuffled, ::testing::UnorderedElementsAreArray(list));
    // A new service on the same list gives the same order, because no frame has passed and the
    // clock it is seeded from stands still. The Step below moves that clock.
    EXPECT_EQ(RandomService().RandomizeList(list), shuffled);
    Step();
    EXPECT_NE(RandomService().RandomizeList(list), shuffled);
    EXPECT_THROW(RandomService().GetRandomFromList(std::vector<int>()), OutOfRangeException);
}

TEST_F(Utilities, TheFrameRateWindowKeepsTheLastTen) {
    FpsTrackerRepository window;
    for (int fps = 1; fps <= 12; ++fps) window.Queue(fps);
    // Of 1 to 12 the window has dropped 1 and 2. The rest runs from 3 to 12 and sums to 75, and
    // the mean of 7.5 is cut down to 7.
    EXPECT_EQ(window.GetData(), (FpsData{3, 12, 7}));
}

TEST_F(Utilities, AFrameThatTookNoTimeGivesNoFrameRate) {
    EXPECT_EQ(FpsTracker::RateOf(0.02f), 50);
    // 1 / 0.0301 is about 33.2, given as a whole number.
    EXPECT_EQ(FpsTracker::RateOf(0.0301f), 33);
    // A frame of no length has no rate, so nothing is answered instead of dividing by zero. One
    // that is merely tiny, as below, is capped at 10000.
    EXPECT_EQ(FpsTracker::RateOf(0), std::nullopt);
    EXPECT_EQ(FpsTracker::RateOf(1e-12f), 10000);
}

TEST_F(Utilities, OnlyTheLiveTrackerSamplesAndReports) {
    const AnalyticsRecorder analytics;
    const auto start = [&]() -> FpsTracker& {
        auto& tracker = Object::Create("Runner").Add<FpsTracker>();
        tracker.intervalToSendMetric = 2;
        // The subscription lives on in the fixture after the object is destroyed, so the tracker
        // has to stop by itself when it goes.
        tracker.Initialize().Subscribe(subscriptions);
        return tracker;
    };
    // A restart destroys the runner's behaviours and builds them anew.
    start().GetObject().Destroy();
    Step();
    start();
    Advance(2750ms);
    // Reports from the destroyed tracker as well would push the count above two.
    EXPECT_EQ(analytics.Events("tec_fps").size(), 2);
}

TEST_F(Utilities, SingleShotOperatorsSwitchOnlyWhenTheyShould) {
    const auto fallback = [] { return rx::From<int>({8, 9}); };
    const auto absent = rx::Throw<int>(MaybeNullValueException());
    const auto numbers = rx::From<int>({1, 2, 3});
    const std::vector<std::pair<Observable<int>, std::vector<int>>> cases = {
        {SwitchIfEmpty(numbers, fallback), {1}},
        {SwitchIfEmpty(rx::Empty<int>(), fallback), {8, 9}},
        {SwitchIfAbsent(absent, fallback), {8, 9}},
        {SwitchIfError(rx::Empty<int>(), fallback), {}},
        {CatchErrorWhere(SelectError(absent, [](const Error&) { return FormatException(); }),
                         std::mem_fn(&Error::Is<FormatException>), fallback),
         {8, 9}},
        {SelectMaybe(numbers, [](int n) { return n == 2 ? std::nullopt : std::optional(n * 10); }), {10}},
        {ConcatObservables(FromFunction([] { return 4; }), fallback()), {4, 8, 9}},
    };
    for (const auto& [stream, expected] : cases) EXPECT_EQ(Record(stream), expected);

    // The reverse of the empty case above: an error does not count as empty, so it passes through
    // and ends as an exception.
    SwitchIfEmpty(absent, fallback).Subscribe(subscriptions);
    EXPECT_EQ(TakeExceptions().size(), 1);
    // Both the null entry and the exception of another type are skipped, which leaves one of the
    // three.
    EXPECT_EQ(Record(SelectWhere<FormatException>(rx::From<std::shared_ptr<Exception>>(
                         {nullptr, std::make_shared<TimeoutException>(), std::make_shared<FormatException>()})))
                  .size(),
              1);
}

TEST_F(Utilities, MapsAnswerWithOptionalsAndShufflesReachEveryOrder) {
    using Letters = Map<char, int>;
    auto map = Letters::Of({{'a', 1}, {'b', 2}, Letters::Entry::Create('a', 3)});
    // The later entry for 'a' replaces the value 1 with 3 and does not add a second key.
    EXPECT_THAT(map.Values(), ElementsAre(3, 2));
    // Taken before the removal and checked at the end, this shows that Keys is a live view and not
    // a copy.
    const auto keys = map.Keys();
    EXPECT_EQ(map.Remove('a'), 3);
    EXPECT_EQ(map.Remove('a'), std::nullopt);
    // Reading through the indexer never adds a key, it throws for a missing one. Only an
    // assignment, as further down, creates it.
    EXPECT_THROW([[maybe_unused]] const int missing = map['a'], KeyNotFoundException);
    // A group is reduced to its first value, so the 6 is dropped.
    EXPECT_EQ(ToMap(Groups<char, int>{{'x', {5, 6}}})['x'], 5);

    // The keys and a shared dictionary follow every change, also one made through the indexer.
    const auto dictionary = std::make_shared<Letters::Dictionary>();
    // The map works on the given dictionary itself, so changes show up on both sides.
    auto shared = Letters::ToMap(dictionary);
    shared['c'] = 4;
    (*dictionary)['d'] = 5;
    map['e'] = 6;
    map['e'] = 7;
    EXPECT_EQ(dictionary->at('c'), 4);
    EXPECT_TRUE(shared.ContainsKey('d'));
    EXPECT_THAT(keys, ElementsAre('b', 'e'));
    EXPECT_EQ(map.Get('e'), 7);

    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        // Each round starts from the same order, so what differs comes from that one shuffle.
        Collection<int> list{{1, 2, 3}};
        Shuffle(list.Values);
        orders.insert(list.ToString());
    }
    // Three values have 3! = 6 orders. With an even shuffle the chance that one is missing after
    // 100 rounds is about 6 * (5/6)^100, less than one in ten million.
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(Utilities, APlatformBelongsToItsGroupAlone) {
    EXPECT_TRUE(CurrentPlatform::IsMobile());
    for (const auto [platform, classic, xr] :
         {std::tuple(Platform::MOBILE, true, false), {Platform::OCULUS, false, true}}) {
        CurrentPlatform::Set(platform);
        EXPECT_EQ(CurrentPlatform::IsPlatformOnPlatformGroup(PlatformGroup::CLASSIC_PLATFORM), classic);
        EXPECT_EQ(CurrentPlatform::IsPlatformOnPlatformGroup(PlatformGroup::XR_PLATFORM), xr);
        EXPECT_EQ(CurrentPlatform::IsVrPlatform(), xr);
    }
    // The platform is static, so the mobile one this test began with is put back.
    CurrentPlatform::Set(Platform::MOBILE);
}

TEST_F(Utilities, TextsLoseTheirAccentsAndNameMembersInAnyCase) {
    const std::pair<const char*, const char*> plain[]{
        {"Señor Mu\u0308ller, Straße à Łódź", "Senor Muller, Straße a Łodz"},
        {"Tiếng Việt, Ελλάδα, Ǻ\u212B", "Tieng Viet, Ελλαδα, AA"},
        // What comes apart without a mark is put together again.
        {"\u1112\u1161\u11AB 한국", "한 한국"},
    };
    for (const auto& [text, expected] : plain) EXPECT_EQ(RemoveDiacritics(text), expected) << text;
    EXPECT_EQ(ToEnum<Platform>("mobile"), Platform::MOBILE);
    EXPECT_THROW(ToEnum<Platform>("toaster"), ArgumentException);
}

TEST_F(Utilities, ThePreferenceStoreHasDefaultsForWhatItLacksAndKeepsNothingToItself) {
    PlayerPrefsWrapper writer;
    // A second wrapper beside the writer, so a value kept in the writer alone would be missed by
    // the checks below.
    const PlayerPrefsWrapper reader;
    EXPECT_FALSE(reader.HasKey("nickname"));
    EXPECT_EQ(reader.GetString("nickname"), "");
    EXPECT_EQ(reader.GetInt("SessionCount", 7), 7);

    writer.SetString("nickname", "ada");
    writer.SetInt("SessionCount", 2);
    writer.Save();
    EXPECT_EQ(reader.GetString("nickname"), "ada");
    // The default of 7 counts only while the key is missing.
    EXPECT_EQ(reader.GetInt("SessionCount", 7), 2);
    writer.DeleteKey("nickname");
    // The removal shows in the other wrapper at once, without another Save.
    EXPECT_FALSE(reader.HasKey("nickname"));
}

}  // namespace
}  // namespace velmora::foundation
