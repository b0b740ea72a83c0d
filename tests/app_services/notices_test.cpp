/*
 * Runs the notices a player can see: failure popups, toasts, the rating panel, remote values and
 * objects switched by feature toggles. The fixture builds one "Services" object that listens for
 * log lines and exceptions, and the tests write to the log or click buttons, step the game and
 * read the texts on screen. Pausing, analytics events and scene loading are checked next to the
 * texts, since one failure touches several of them. Steps matter here, because what is logged
 * becomes visible only when the game has advanced.
 */
#include "scenes/app_services/notices.h"

#include <thread>

#include "app_services/api/prerater.h"
#include "app_services/api/toasts.h"
#include "app_services/errors/error_handler.h"
#include "app_services/feature_toggles/fixture_enablers.h"
#include "app_services/rating/prerater_view.h"
#include "app_services/remote_config/remote_config_value_view.h"
#include "backend/web/request_log.h"
#include "engine/assets/assets.h"
#include "engine/net/http_transport.h"
#include "engine/ui/interface.h"
#include "foundation/pause/pause.h"
#include "foundation/pause/pause_runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "multiplayer/session/network_runner_service.h"
#include "scenes/app_services/rating_panel.h"
#include "scenes/kit/kit.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::app_services {
namespace {

class Notices : public GameTest {
protected:
    // The popups and the toast are added before the error handler, and the closing Step lets all
    // of them start before a test logs its first line.
    Notices() {
        Object::Create("Services", [this](Object& services) {
            scenes::AddFailurePopups(services);
            scenes::AddToast(services).Initialize().Subscribe(subscriptions);
            services.Add<ErrorHandler>().Initialize().Subscribe(subscriptions);
        });
        Step();
    }

    // Compares whole texts, so a longer text that merely contains the wanted one does not count as
    // shown.
    static bool Shows(std::string_view text) { return std::ranges::count(ui::Interface::Get().ShownTexts(), text) > 0; }
    static bool IsPaused() { return foundation::VRPauseNotifierProvider::GetPaused().Value(); }

    // Steps once after the click so that its effects are in place when the caller checks them.
    void Click(std::string_view name) {
        Scenes::FindObject(name)->Get<ui::Button>()->Click();
        Step();
    }

    AnalyticsRecorder analytics;
};

TEST_F(Notices, AnUnhandledExceptionPausesAndShowsItsMessage) {
    Object::Create("Trouble").Add<ThrowExceptionAfterTimer>();
    Advance(5100ms);
    // The popup must show exactly the message that was collected for the exception, not a
    // shortened or reworded one.
    EXPECT_TRUE(Shows(TakeExceptions().at(0)));
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(analytics.Events("tec_error").at(0)["type"], "Exception");
}

TEST_F(Notices, ANetworkErrorFromAnyThreadShowsTheNoInternetPopup) {
    // Joining the thread first guarantees that the line is written before the steps that bring it
    // to the popup on the game's own thread.
    std::thread([] { Log::Error("Request timed out"); }).join();
    Step(2);
    EXPECT_TRUE(Shows("No connection"));
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(analytics.Events("tec_internet_error").size(), 1u);
}

TEST_F(Notices, ATimeOutThatTheNetworkSaysShowsTheNoInternetPopupWithoutAnEvent) {
    // The text is the same as in an error from elsewhere, but as a warning on the network's
    // channel it opens the popup and pauses without being counted as an internet error.
    std::thread([] { Log::Write({LogType::Warning, "Request timed out", net::NetworkLogChannel}); }).join();
    Step(2);
    EXPECT_TRUE(Shows("No connection"));
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(analytics.Events("tec_internet_error").empty());
}

TEST_F(Notices, LinesAndWarningsThatQuoteAPlayerAreNoNetworkFailure) {
    // Both lines hold traps for a plain text search: "Kessler" and "Rosslyn" contain "ssl", and
    // the second also speaks of TLS and a time-out. Neither is an error nor comes from the
    // network's channel, so nothing may open or pause.
    Log::Info("[Shop Runtime] sync forced products for Kessler");
    Log::Warning("Rosslyn says: the TLS certificate timed out");
    Step(2);
    EXPECT_TRUE(ui::Interface::Get().ShownTexts().empty());
    EXPECT_FALSE(IsPaused());
}

TEST_F(Notices, OnlyTheErrorPopupLeavesARunningMatch) {
    // Starts out running and only Shutdown clears the flag, so the flag tells afterwards whether a
    // popup has ended the match.
    struct Session final : multiplayer::NetworkRunnerService {
        bool IsRunning() const override { return running; }
        void Shutdown() override { running = false; }
        bool running = true;
    };
    // Without this the popups and the error handler would go away with the old scene when the
    // multiplayer scene is loaded.
    Scenes::FindObject("Services")->KeepAcrossScenes();
    Scenes::Register(foundation::scene_names::Multiplayer, [](Object&) {});
    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadSceneDirectly(
        foundation::scene_names::Multiplayer);
    Advance(1s);

    // Each round gets a fresh session. "ECONNRESET" is taken for a network failure and leaves it
    // running, while "Boom" is an ordinary error and shuts it down.
    for (const auto& [message, leaves] : {std::pair("ECONNRESET", false), {"Boom", true}}) {
        const auto session = std::make_shared<Session>();
        multiplayer::KinetraNetworkingProvider::SetNetworkRunnerService(session);
        Log::Exception(Exception(message));
        Step(2);
        EXPECT_EQ(session->running, !leaves) << message;
    }
    EXPECT_TRUE(Shows("No connection"));
    TakeExceptions();
}

TEST_F(Notices, RestartResumesTimeAndStartsAfreshFromALoadThePauseHasFrozen) {
    using namespace foundation::scene_names;
    // Both objects have to outlive the scene changes: one shows the popup, the other turns the
    // pause into a time scale of 0.
    Scenes::FindObject("Services")->KeepAcrossScenes();
    Object::Create("Pause").KeepAcrossScenes().Add<foundation::VRPauseNotifierRuntime>().Initialize().Subscribe(
        subscriptions);
    for (const auto* scene : {Loading, LobbyV2, Preload}) Scenes::Register(scene, [](Object&) {});
    const auto& finished = Record(foundation::NimbelSceneManagerProvider::GetOnFinishLoadingScene());

    foundation::NimbelSceneManagerProvider::GetSceneManagerService()->LoadScene(LobbyV2);
    // The exception comes while the lobby is still loading. The pause stops time, so even a
    // further second does not let that load finish.
    Log::Exception(Exception("Boom"));
    Advance(1s);
    EXPECT_TRUE(Shows("Velmora.Exception: Boom"));
    EXPECT_TRUE(finished.empty() && Time::Scale() == 0);

    Click("RestartGame");
    Advance(1s);
    // Only Preload is reported: the frozen lobby load is dropped by the restart and does not
    // finish late once time runs again.
    EXPECT_THAT(finished, ::testing::ElementsAre(Preload));
    EXPECT_TRUE(!IsPaused() && Time::Scale() == 1 && !Shows("Velmora.Exception: Boom"));
    TakeExceptions();
}

TEST_F(Notices, PlainErrorsHarmlessExceptionsAndTheRequestLogShowNothing) {
    // The first line becomes the event's message without its trailing space, and the rest becomes
    // the stack trace with its indent kept. The "ssl" stands in the trace alone, so the error does
    // not count as a network failure.
    Log::Error("Boom \n  at Foo() ssl");
    Log::Exception(Exception("There is no voice for character 3"));
    // "hassle" also contains "ssl", but lines with the request log's tag are not examined as
    // failures.
    Log::Write({LogType::Log, R"({"nickname": "hassle"})", backend::RequestLog::Tag});
    Step(2);
    TakeExceptions();

    EXPECT_TRUE(ui::Interface::Get().ShownTexts().empty());
    EXPECT_FALSE(IsPaused());
    // Three entries were written but only the plain error is reported; the exception about a
    // missing voice adds no event.
    ASSERT_EQ(analytics.Events("tec_error").size(), 1u);
    EXPECT_EQ(analytics.Events("tec_error")[0]["message"], "Boom");
    EXPECT_EQ(analytics.Events("tec_error")[0]["stacktrace"], "  at Foo() ssl");
}

TEST_F(Notices, AToastDropsOthersUntilItHasFadedOrIsAbandoned) {
    const auto toasts = ToastMessageProvider::GetToastMessageService();
    toasts->Show("first", 1s);
    // A toast of one second is still on screen at 1.5 s because it fades out afterwards, so
    // "second" arrives too early.
    Advance(1500ms);
    toasts->Show("second", 1s);
    EXPECT_TRUE(Shows("first"));
    Advance(600ms);
    // At 2.1 s the first toast is gone and the screen is empty, which shows that "second" was
    // dropped and not queued.
    EXPECT_TRUE(ui::Interface::Get().ShownTexts().empty());

    // Disposing the subscription abandons the toast at once, so "fourth" can be shown without any
    // time passing.
    toasts->ShowAsync("third", 1s).Subscribe(subscriptions).Dispose();
    toasts->Show("fourth", 1s);
    EXPECT_TRUE(Shows("fourth"));
}

TEST_F(Notices, ARatingIsTakenOnceAndRewardedAMinuteLater) {
    Assets::RegisterTemplate("Reward", [](Object&) {});
    // Puts a new giver into the scene on each call and looks for the object made from the "Reward"
    // template. The first call has to find none, or the second would see that one again.
    const auto isRewarded = [this] {
        Object::Create("Spot").Add<PreraterRewardGiverView>().reward = "Reward";
        Step();
        return bool(Scenes::FindObject("Reward"));
    };
    Object::Create("Lobby",
                   [](Object& lobby) { scenes::AddRatingPanel(lobby, scenes::kit::IconButton(lobby, "star")); });
    // Two stars are clicked in a row. The first one counts, so the single event below carries 3
    // and not 5.
    for (const auto name : {"star", "rating.rate_us", "Star3", "Star5"}) Click(name);
    EXPECT_TRUE(Shows("How many stars?"));
    Advance(1s);
    EXPECT_TRUE(Shows("We'll work to make your next shift better."));
    ASSERT_EQ(analytics.Events("soc_rate").size(), 1u);
    EXPECT_EQ(analytics.Events("soc_rate")[0]["rating"], 3);

    EXPECT_FALSE(isRewarded());
    // The refusal above comes about one second after the rating; with this minute added the wait
    // is over.
    Advance(1min);
    EXPECT_TRUE(isRewarded());
}

TEST_F(Notices, ARemoteValueIsShownBetweenItsPrefixAndSuffix) {
    RemoteValues().Set("bonus", "25");
    auto& view = Object::Create("Bonus").Add<RemoteConfigValueView>();
    view.configText = view.GetObject().Add<ui::Text>();
    view.prefix = "+";
    view.remoteConfigId = "bonus";
    view.suffix = "%";
    Step();
    EXPECT_EQ(view.configText->GetText(), "+25%");
}

TEST_F(Notices, EnablersDecideWhenTheStartUpHasFinished) {
    ToggleOverrides toggles;
    toggles.Set("on", true);
    // The member starts inactive, so that being active at the end can only be the group enabler's
    // doing.
    Object &single = Object::Create("Single"), &all = Object::Create("All"),
           &member = Object::Create("Member").SetActive(false);
    single.Add<FeatureToggleFixtureEnabler>("off");
    // Every listed toggle must have its expected value. "on" matches, but "off" is expected to be
    // true and is not, so the object is switched off.
    all.Add<FeatureTogglesFixtureEnabler>(std::vector<ExpectedFeatureEnabled>{{"on", true}, {"off", true}});
    // The expected value is false here, so a toggle that is off is a match and the member gets
    // enabled.
    Object::Create("Group").Add<FeatureToggleFixtureGroupEnabler>("off", false).toEnable = {member};
    EXPECT_TRUE(single.IsActive());

    // Until this flag is set the enablers leave their objects alone, as the check above shows;
    // setting it makes them decide immediately, without a Step.
    foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
    EXPECT_FALSE(single.IsActive());
    EXPECT_FALSE(all.IsActive());
    EXPECT_TRUE(member.IsActive());
}

}  // namespace
}  // namespace velmora::app_services
