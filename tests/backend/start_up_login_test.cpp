/*
 * These tests play the start-up login through its real screen: taps and typed text go in, and what
 * is shown, stored, sent to the server and reported to analytics is checked. The fixture builds a
 * small scene with a camera, the title card and the login, and keeps the runtime and its view.
 * Each test first sets up the stored state it needs, then calls Initialize, which either resumes
 * the player, logs in with a stored nickname or waits for the screen. After that, Advance lets the
 * game's time run and Enter types a nickname and accepts it.
 */
#include "backend/login/login_screen.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "scenes/login/login.h"
#include "scenes/preload/title_card.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"
#include "support/offscreen_window.h"

namespace velmora::backend {
namespace {

using namespace testing;

class StartUpLogin : public BackendTest {
protected:
    StartUpLogin() {
        // The scene is filled inside the callback, and runtime is set there, so the view can be
        // taken from it only afterwards.
        Object::Create("Preload", [this](Object& scene) {
            scene.AddChild("Eye").Add<Camera>();
            scenes::AddTitleCard(scene);
            runtime = scenes::AddStartUpLogin(scene);
        });
        view = runtime->loginScreenView.As<LoginScreenView>();
    }

    // The tap lands on the centre of the control as it is laid out on screen. The steps let the
    // interface react, and Settle lets any request that follows finish.
    void Tap(Component& control) {
        Input::Get().Tap(ui::Rect::Of(control.GetObject()).ScreenBox().Center());
        Step(3);
        Settle();
    }
    // Emptied first, because typing would add to the text of an earlier attempt. The tap selects
    // the field so that it receives the keys.
    void Type(const std::string& nickname) {
        view->inputField->SetText("");
        Tap(*view->inputField);
        Input::Get().Type(nickname);
        Step(2);
    }
    void Enter(const std::string& nickname) {
        Type(nickname);
        Tap(*view->acceptButton);
    }
    std::vector<std::string> Shown() { return ui::Interface::Get().ShownTexts(); }

    const OffscreenWindow window;
    const AnalyticsRecorder analytics;
    std::string guest = CreateGuest();
    Ref<foundation::UserRuntime> runtime;
    Ref<LoginScreenView> view;
};

TEST_F(StartUpLogin, ANewPlayerIsAskedUntilHisNicknameWillDo) {
    const auto& attempts = Record(UserLoginScreenProvider::OnLoginAttempt());
    const auto& finished = Record(runtime->Initialize());
    Advance(1s);
    window.Shoot("login");
    // Accepting an empty field is not reported as an attempt.
    Tap(*view->acceptButton);
    EXPECT_THAT(analytics.Events("gpy_login_attempt"), IsEmpty());

    // The field stops at the rule's limit, and its counter says so.
    Type(std::string(21, 'a'));
    // 21 letters were typed and the last one is dropped.
    EXPECT_EQ(view->inputField->GetText(), std::string(20, 'a'));
    EXPECT_THAT(Shown(), Contains("20/20"));
    // Even the widest nickname, shrunk to fit, keeps clear of the count.
    const float typedEnd = view->inputField->label->GetRect().ScreenBox().max.x;
    // The nickname must end more than 4 units to the left of the counter.
    EXPECT_LT(typedEnd, ui::Rect::Of(*view->inputField->GetObject().Find("Characters")).ScreenBox().min.x - 4);
    window.Shoot("login_counter");
    // What the field lets through may still be too long for the rule, which counts an emoji twice.
    std::string elevenGrins;
    // Eleven grins are 22 UTF-16 units, above the limit of 20, yet few enough characters for the
    // field to take.
    for (int i = 0; i < 11; ++i) elevenGrins += "\U0001F600";
    Enter(elevenGrins);
    EXPECT_THAT(Shown(), Contains(HasSubstr("20 characters")));
    Enter("Zoë");
    EXPECT_THAT(Shown(), Contains(HasSubstr("only A to Z")));
    window.Shoot("login_refused");
    EXPECT_EQ(analytics.Events("gpy_login_attempt").back()["Error"], Json("InvalidCharacters"));
    // A nickname the rule refuses never reaches the server, and start-up keeps waiting.
    EXPECT_THAT(Requests("/login"), IsEmpty());
    EXPECT_THAT(finished, IsEmpty());

    // Exactly 20 characters, with a capital, digits, an underscore and a hyphen, so it tests the
    // limit and the permitted characters together.
    const std::string nickname = "Ada_the-1st_of_20_ch";
    Enter(nickname);
    EXPECT_THAT(finished, SizeIs(1));
    EXPECT_FALSE(view->screenContainer->IsActive());
    EXPECT_EQ(UserLoginProvider::UserLoginService()->GetNickname(), nickname);
    EXPECT_EQ(analytics.User()["user_name"], Json(nickname));
    EXPECT_TRUE(UserLoginProvider::GetIsNewUser()->Execute());
    EXPECT_EQ(UserLoginProvider::GetSessionCount()->Execute(), 1);

    // Attempts go to analytics only. The shared stream is there for whoever would publish one.
    EXPECT_THAT(attempts, IsEmpty());
    UserLoginScreenProvider::OnLoginAttempt().OnNext({nickname, {}});
    EXPECT_THAT(attempts, ElementsAre(Field(&LoginAttempt::nickname, nickname)));
}

TEST(NicknameRule, RefusesInTheOrderEmptyTooLongInvalid) {
    const std::string grin = "\U0001F600";
    std::string tenGrins;
    for (int i = 0; i < 10; ++i) tenGrins += grin;
    // An empty optional means the nickname will do. Eleven grins break two rules and are reported
    // as TooLong, so length is judged before the characters.
    const std::pair<std::string, std::optional<LoginError>> cases[] = {
        {"", LoginError::Empty},
        {std::string(20, 'a'), std::nullopt},
        {std::string(21, 'a'), LoginError::TooLong},
        // Each of these counts twice, so ten of them are at the limit and eleven beyond it.
        {tenGrins, LoginError::InvalidCharacters},
        {tenGrins + grin, LoginError::TooLong},
        {"Ann Lee", LoginError::InvalidCharacters},
    };
    for (const auto& [nickname, refusal] : cases) EXPECT_EQ(LoginScreenPresenter::Check(nickname), refusal) << nickname;
}

TEST_F(StartUpLogin, AFailedLoginGoesToTheErrorHandlingAndStoresNothing) {
    Inject("/login", 500);
    // Subscribed without an error handler, so the failure ends up with the general handling that
    // TakeExceptions reads.
    runtime->Initialize().Subscribe(subscriptions);
    Advance(1s);
    Enter("Ada");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("500")));
    // The button stays off after the failure, and the nickname is not stored, so the next start
    // does not take the player for a known one.
    EXPECT_FALSE(view->acceptButton->interactable);
    EXPECT_FALSE(UserLoginProvider::UserLoginService()->GetNickname());
}

TEST_F(StartUpLogin, TheFieldCannotBeSelectedJustAfterFocusReturns) {
    // Long enough to cover the few frames that the tap and the step after it take.
    view->imeGuardSeconds = 750ms;
    runtime->Initialize().Subscribe(subscriptions);
    Advance(1s);
    // Before any loss of focus the field can be selected, so the refusal below comes from the
    // focus returning.
    Tap(*view->inputField);
    EXPECT_TRUE(view->inputField->IsSelected());

    Lifecycle::Get().focusChanged.OnNext(false);
    Lifecycle::Get().focusChanged.OnNext(true);
    Tap(*view->inputField);
    Step();
    EXPECT_FALSE(view->inputField->IsSelected());
}

TEST_F(StartUpLogin, AKnownPlayerIsResumedWithoutAWord) {
    LogIn();
    Preferences::SetString("nickname", "Ada");
    Preferences::SetInt("SessionCount", 4);
    // Counted after LogIn, so that only requests made by start-up would show.
    const auto requests = Requests().size();

    EXPECT_THAT(Record(runtime->Initialize()), SizeIs(1));
    EXPECT_EQ(Requests().size(), requests);
    // The stored count of 4 goes up by one for this start.
    EXPECT_EQ(UserLoginProvider::GetSessionCount()->Execute(), 5);
    EXPECT_FALSE(UserLoginProvider::GetIsNewUser()->Execute());
    // The name is not reported again for a player who is already known.
    EXPECT_FALSE(analytics.User().ContainsKey("user_name"));
}

TEST_F(StartUpLogin, AStoredNicknameWithoutALoginLogsInAfterASecond) {
    // A nickname is stored but the session holds only a guest, so start-up logs in without showing
    // the screen to the player.
    Preferences::SetString("nickname", "Ada");
    Await(runtime->Initialize());
    // The login waits for at least a second of game time.
    EXPECT_GE(Time::Now(), 1s);
    EXPECT_EQ(analytics.User()["user_id"], Json(guest));
    EXPECT_EQ(analytics.User()["user_name"], Json("Ada"));
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("ReLogin"));
}

}  // namespace
}  // namespace velmora::backend
