/*
 * Checks the analytics from the caller's side: events go into a hub with three taggers, and the
 * tests read back the lines that the client wrote to its file. The fixture turns each line into a
 * short text and deletes the file after reading, so every check sees only what is new. Besides the
 * form of the events, the tests cover user data, revenue, rules, the size limit, attribution and
 * the detection of crashes.
 */
#include "app_services/api/analytics.h"
#include "app_services/analytics/analytics_client.h"
#include "app_services/analytics/attribution.h"
#include "app_services/analytics/crash_reporter.h"
#include "app_services/analytics/tracked_properties.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/game_test.h"

namespace velmora::app_services {
namespace {

using testing::ElementsAre;

class Analytics : public GameTest {
protected:
    Analytics() {
        // Makes the facade's TagEvent use the same hub that the tests call directly.
        VREventTaggerProvider::SetEventTagger(hub);
        // Throws away whatever the set-up has sent, so a test starts with nothing pending.
        Sent();
    }

    /// What has reached the services since the last call, as "service name properties".
    std::vector<std::string> Sent() {
        // The queue needs a step before its events are in the file.
        Step();
        const auto file = DataDirectory::Path(AnalyticsClient::FileName);
        std::vector<std::string> lines;
        // A missing file counts as no lines, which is the normal case when nothing was sent.
        for (const std::string& line : text::Split(ReadFile(file).value_or(""), '\n')) {
            if (line.empty()) continue;
            const Json sent = Json::Parse(line);
            lines.push_back(sent.At("service").AsString() + " " + sent.At("name").AsString() + " " +
                            sent.At("properties").Dump());
        }
        std::filesystem::remove(file);
        return lines;
    }

    std::shared_ptr<EventTagger> hub =
        EventTagger::With({std::make_shared<AmplitudeTagger>("app"), std::make_shared<AppsFlyerTagger>(),
                           std::make_shared<FirebaseTagger>()});
};

TEST_F(Analytics, AnEventReachesEachServiceOnceInItsOwnForm) {
    // One value of each kind shows the differences: the first service keeps the types, the second
    // turns all of them into text, and the third keeps numbers but not booleans or null. Only the
    // third strips the space and the hyphen from the name.
    hub->TagEvent(EventCategories::Technical, "low memory-x", {{"n", 3}, {"x", 2.5}, {"ok", true}, {"none", nullptr}});
    EXPECT_THAT(Sent(), ElementsAre(R"(amplitude tec_low memory-x {"n":3,"x":2.5,"ok":true,"none":null})",
                                    R"(appsflyer tec_low memory-x {"n":"3","x":"2.5","ok":"True","none":""})",
                                    R"(firebase tec_lowmemoryx {"n":3,"x":2.5,"ok":"True","none":""})"));
}

TEST_F(Analytics, TheFacadeAddsCommonThenTrackedThenTheCallersProperties) {
    AmplitudeProvider::GetAmplitudeService()->SetScene("Main");
    TrackedProperties::Shared()->Track("fps_min", 1);
    TrackedProperties::Shared()->Track("fps_max", 1);
    // The caller's fps_max of 2 replaces the tracked 1 but keeps its place in the order. The
    // average appears as 0 although the test never tracks it.
    TagEvent(EventCategories::Gameplay, "stamp", {{"fps_max", 2}});
    EXPECT_EQ(Sent().at(0), R"(amplitude gpy_stamp {"current_scene":"Main","fps_min":1,"fps_max":2,"fps_average":0})");
}

TEST_F(Analytics, TheServicesMirrorTheWholeUserOnceTheQueueHasRun) {
    hub->SetUserProperty("level", 1);
    hub->SetUserId("u1");
    // The id is not readable yet, because the change still waits in the queue.
    EXPECT_FALSE(hub->UserId());
    Sent();
    // Only the level changes, yet the id is sent again with it.
    hub->SetUserProperty("level", 2);
    EXPECT_THAT(Sent(), ElementsAre(R"(amplitude set_user {"user_id":"u1","level":2})",
                                    R"(appsflyer set_user {"user_id":"u1"})",
                                    R"(firebase set_user {"user_id":"u1","level":"2"})"));
    // The level is gone afterwards, and the id goes out as null.
    hub->CleanUser();
    EXPECT_EQ(Sent().at(0), R"(amplitude set_user {"user_id":null})");
}

TEST_F(Analytics, RevenueGoesToTwoServicesWithItsAmountsRounded) {
    // The third service gets no revenue, and the receipt appears in neither line.
    hub->TagRevenueEvent({.productId = "p1", .quantity = 2, .price = 1.5, .receipt = "unsigned"});
    EXPECT_THAT(Sent(),
                ElementsAre(R"(amplitude revenue {"product_id":"p1","quantity":2,"price":1.5})",
                            R"(appsflyer af_purchase {"af_content_id":"p1","af_revenue":"1.5","af_quantity":"2"})"));
    // Amounts are rounded to five decimals: 1.123456 becomes 1.12346, and 0.000025 becomes 2e-05.
    hub->TagRevenueEvent(
        {.price = 1, .localizedPrice = 0.000025, .isoCurrencyCode = "EUR", .conversionRate = 1.123456});
    EXPECT_THAT(
        Sent().at(0),
        testing::EndsWith(R"("localized_price":"2e-05","iso_currency_code":"EUR","conversion_rate":"1.12346"})"));
}

TEST_F(Analytics, RulesCombineForOneTaggerAndProcessorsChangeEveryEvent) {
    // Both rules must agree: b passes the first and fails the second, so this service gets a
    // alone. The AppsFlyer rules admit neither event, and Firebase has no rule and gets both.
    hub->rules.AddRule(AcceptOnly({"a", "b"}), "amplitude");
    hub->rules.AddRule(RejectOnly({"b"}), "amplitude");
    hub->rules.AddRule(RulesProvider::AppsFlyerRules(), "appsflyer");
    hub->AddEventProcessorPlugin(
        [](const std::string&, const Properties& properties) { return properties.Merge({{"p", 1}}); });
    hub->TagEvent("a");
    hub->TagEvent("b");
    EXPECT_THAT(Sent(), ElementsAre(R"(amplitude a {"p":1})", R"(firebase a {"p":1})", R"(firebase b {"p":1})"));
}

TEST_F(Analytics, TheFileStaysBoundedAndAMissingFolderIsNoError) {
    const Properties large{{"text", std::string(AnalyticsClient::MaxFileBytes / 2, 'x')}};
    // Each text fills half the limit and the rest of its line goes on top, so two cannot fit
    // together. After seven sends one is left.
    for (int i = 0; i < 7; ++i) AnalyticsClient{"test"}.Send("large", large);
    EXPECT_EQ(Sent().size(), 1u);

    // The folder is never created, so the event is lost, and the test demands that this logs no
    // error.
    DataDirectory::Set(DataDirectory::Path("missing"));
    TagEvent(EventCategories::Gameplay, "lost");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Logged(LogType::Error).empty());
}

TEST_F(Analytics, AttributionStartsOnceAndRemembersAPaidInstall) {
    AppsFlyerProvider::InstanceAppsFlyerTagger();
    // Even after the flush, the second request must not send another start.
    Provider::Flush();
    AppsFlyerProvider::InstanceAppsFlyerTagger();
    EXPECT_THAT(Sent(), ElementsAre(testing::StartsWith("appsflyer start")));
    EXPECT_FALSE(UserCampaignInfo::IsNotOrganic());

    // The status counts in capitals too, and the failure reported next does not undo it.
    AppsFlyerObjectScript::Instance().OnConversionDataSuccess(R"({"af_status": "NON-ORGANIC"})");
    AppsFlyerObjectScript::Instance().OnConversionDataFail("gone");
    EXPECT_TRUE(UserCampaignInfo::IsNotOrganic());
}

TEST_F(Analytics, ACrashIsFoundOnceByTheNextRun) {
    EXPECT_FALSE(CrashlyticsUtils::DidCrashInPreviousExecution());
    // The death test crashes in a child process, so the trace has to outlive that process for this
    // one to find it. The comma makes sure the watch is set before the crash.
    EXPECT_DEATH((CrashlyticsUtils::WatchForCrashes(), ForceCrashComponent().ForceCrash()), "");
    EXPECT_TRUE(CrashlyticsUtils::DidCrashInPreviousExecution());
    // The first question used up the trace, so the same crash is not reported twice.
    EXPECT_FALSE(CrashlyticsUtils::DidCrashInPreviousExecution());
}

}  // namespace
}  // namespace velmora::app_services
