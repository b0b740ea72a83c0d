/*
 * Checks the tracking consent flow, from the pre-prompt and its waiting times to the simulated
 * native prompt and the parsing of a stored status text. Most answers arrive as observables, so
 * the tests call Record before the click that produces the answer and then look at what was
 * collected.
 */
#include "app_services/consent/app_tracking_transparency.h"
#include "app_services/consent/simulated_consent.h"
#include "scenes/app_services/notices.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::app_services {
namespace {

class Consent : public GameTest {
protected:
    AnalyticsRecorder analytics;
};

TEST_F(Consent, OurPlatformAsksNothing) {
    AppTrackingTransparencyService service;
    EXPECT_EQ(Record(service.ShowPrompt()).size(), 1u);
    EXPECT_TRUE(service.IsAuthorized());
    EXPECT_FALSE(IDFAAuthorization::Instance().CanShowPrePrompt());
    EXPECT_TRUE(analytics.Events("cnv_idfa_show_native_prompt").empty());
}

TEST_F(Consent, AgreeingGivesEvenAnAnswerThatComesAtOnce) {
    auto& widget = Object::Create("PrePrompt").Add<IDFAPopupWidget>();
    widget.btnAgree = widget.GetObject().Add<ui::Button>();
    // Recording starts before the click because the answer is delivered inside Click itself; no
    // Step follows that could bring it later.
    const auto& answers = Record(widget.OnAgree());
    widget.btnAgree->Click();
    EXPECT_THAT(answers, testing::ElementsAre(IDFAAccessAuthorizationResponse{IDFAStatus::NotSupported}));
}

TEST_F(Consent, ThePrePromptWaitsADayAndThenAWeek) {
    const DateTime start = Calendar::UtcNow();
    // Hours count from the start, while each wait counts from the last showing. Shown at 0, the
    // prompt is due again at 24; shown then, it waits 7 * 24 = 168 hours more, so 191 is still too
    // early and 192 is due.
    for (const auto& [hours, shown] : {std::pair{0, true}, {23, false}, {24, true}, {191, false}, {192, true}}) {
        Calendar::Inject(start + std::chrono::hours(hours));
        EXPECT_EQ(DefaultPrePromptDisplayService().ShouldShowPrePrompt(), shown) << hours;
    }
}

TEST_F(Consent, TheSimulatedPromptIsAnsweredOnceAndReported) {
    scenes::RegisterConsentPrompt();
    IDFAAuthorization authorization(std::make_shared<DummyRequestIdfaAuthorizationService>());
    AppTrackingTransparencyService service(authorization);
    const auto& finished = Record(service.ShowPrompt().DefaultIfEmpty({}));
    EXPECT_TRUE(finished.empty());

    Scenes::FindComponent<IDFAEditorNativePopup>()->btnAllow->Click();
    Step();
    // Asking again after an answer must neither bring the popup back nor add a second result to
    // the first recording.
    service.ShowPrompt();
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(Scenes::FindComponent<IDFAEditorNativePopup>());
    EXPECT_TRUE(authorization.AdvertisingId().starts_with("FakeId-"));
    EXPECT_EQ(analytics.Events("cnv_idfa_show_native_prompt").at(0)["choice"], "authorized");
}

TEST(ConsentStatus, IsReadFromItsText) {
    using Response = IDFAAccessAuthorizationResponse;
    EXPECT_EQ(ParseIDFAAuthorization("0"), Response{IDFAStatus::Denied});
    EXPECT_EQ(ParseIDFAAuthorization("7"), Response{IDFAStatus::Unknown});
    // Text after the first colon does not affect the status, so "3:a:b" reads as plain 3, while
    // the unlisted number 7 becomes Unknown and does not throw.
    EXPECT_EQ(ParseIDFAAuthorization("3:a:b"), Response{IDFAStatus::Restricted});
}

}  // namespace
}  // namespace velmora::app_services
