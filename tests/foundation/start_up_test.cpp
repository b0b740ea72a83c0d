/*
 * Checks the locator, the start-up runner, the scene loader and the login step. The runner tests
 * log "build" when a behaviour's Initialize is called and "run" when its stream is subscribed to,
 * and read the order of both from one list. The scene and login tests start recording a stream
 * first and move the clock afterwards: a recorded vector is held by reference and goes on filling
 * as time advances.
 */
#include "foundation/assets/before_play_download.h"
#include "foundation/login/user_runtime.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "support/game_test.h"

namespace velmora::foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Locator, MakesEachEntryOnceRefillsANullOneAndRefusesAnotherType) {
    int made = 0;
    // The value tells how often the factory ran: it stays 1 while the entry lives and goes up by
    // one when the entry has to be made again.
    const auto get = [&] { return Provider::GetOrInstanciate<int>([&] { return std::make_shared<int>(++made); }, ""); };
    const auto first = get();
    EXPECT_EQ(get(), first);
    // The entry belongs to the key it was made under, so a lookup that names no key misses it.
    EXPECT_FALSE(Provider::Get<int>());
    // A key holds one entry whatever its type, so asking for the int as a float throws instead of
    // answering null.
    EXPECT_THROW(Provider::Get<float>(""), InvalidCastException);
    Provider::Set<int>(nullptr, "");
    EXPECT_EQ(*get(), 2);
    Provider::Flush();
    EXPECT_EQ(*get(), 3);
    // This test has no fixture, so it empties the locator itself and leaves no int behind for
    // others.
    Provider::Flush();
}

struct Scripted final : VRRuntimeBehaviour {
    explicit Scripted(std::function<Observable<Unit>()> script) : script(std::move(script)) {}
    Observable<Unit> Initialize() override { return script(); }
    std::function<Observable<Unit>()> script;
};

class StartUp : public GameTest {
protected:
    /// One behaviour in each list but the second, which has two: "login" waits for the given stream.
    Object& Run(Observable<Unit> login) {
        // The lists are filled inside the callback because the runner starts before Create
        // returns: the tests find steps right after Run, with no frame in between.
        return Object::Create("Runner", [&](Object& object) {
            const auto step = [&](std::string name, Observable<Unit> rest = {}) -> Ref<VRRuntimeBehaviour> {
                return object.Add<Scripted>([=, this] {
                    steps.push_back("build " + name + (IsReady() ? " ready" : ""));
                    return rest.DoOnSubscribe([=, this] { steps.push_back("run " + name); });
                });
            };
            auto& runner = object.Add<VRRuntime>();
            runner.preInternetCheckBehaviours = {step("logs")};
            runner.preloadRuntimeBehaviours = {step("login", login), step("tests")};
            runner.runtimeBehaviours = {step("items")};
            // This stream never completes, yet its behaviour is already built as ready: readiness
            // waits for the earlier lists, not for this one.
            runner.onFinishInitializeRuntimeBehaviours = {step("shop", rx::Never())};
        });
    }
    static bool IsReady() { return VRRuntimeProvider::AreBehavioursInitialized().Value(); }

    std::vector<std::string> steps;
};

TEST_F(StartUp, BuildsEachListWhenThePreviousHasRun) {
    Run(rx::Timer(1s));
    // Both behaviours of the second list are built before the first of them runs, and "tests" then
    // waits for "login" to complete. The exchange empties the list, so the next check sees only
    // what the timer set off.
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre("build logs", "run logs", "build login", "build tests", "run login"));
    Advance(1s);
    EXPECT_THAT(steps, ElementsAre("run tests", "build items", "run items", "build shop ready", "run shop"));
}

TEST_F(StartUp, AFailureStopsItAndReachesTheLogAsAnException) {
    Run(rx::Throw(TimeoutException("login")));
    // "tests" had been built along with its list, but the failure before it keeps it from running.
    EXPECT_EQ(steps.back(), "run login");
    EXPECT_FALSE(IsReady());
    EXPECT_THAT(Logged(LogType::Error), ElementsAre("Velmora.TimeoutException: login"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("Velmora.TimeoutException: login"));
}

TEST_F(StartUp, ASecondRunnerLeavesAndADestroyedOneStops) {
    auto& first = Run(rx::Timer(1s));
    Provider::Set<int>(std::make_shared<int>(1));
    // The Ref turns null once its object is gone, which is how the test sees that the second
    // runner has left.
    const Ref<Object> second = Run({});
    first.Destroy();
    steps.clear();
    // Two seconds go past the login timer's one, so a subscription still alive would have run
    // "tests" by now.
    Advance(2s);
    // The int set between the two runs is still there: neither the runner that left nor the
    // destroyed one emptied the locator.
    EXPECT_TRUE(!second && Provider::Get<int>());
    EXPECT_THAT(steps, IsEmpty());
}

class SceneService : public GameTest {
protected:
    SceneService() {
        for (const char* name : {"Preload", "Loading", "LobbyV2", "Main"}) Scenes::Register(name, [](Object&) {});
    }

    const std::shared_ptr<ISceneManagerService> service = NimbelSceneManagerProvider::GetSceneManagerService();
    const std::vector<std::string>& loaded = Record(Scenes::OnLoaded());
    const std::vector<std::string>& finished = Record(NimbelSceneManagerProvider::GetOnFinishLoadingScene());
};

TEST_F(SceneService, APlaySceneWaitsForTheDownloadAndOtherRequestsAreDropped) {
    service->LoadScene("Main", LoadSceneMode::Additive);
    // Dropped because the load of "Main" is still under way, even though that load is itself
    // waiting for the download.
    service->LoadScene("LobbyV2");
    Advance(1s);
    EXPECT_THAT(loaded, ElementsAre("Loading"));
    EXPECT_TRUE(service->IsLoadingOrAt("Main"));

    Object::Create("Download").Add<ShelvablesPreloadRuntime>().Initialize().Subscribe(subscriptions);
    Advance(400ms);
    // The new scene is already there at 400 ms, but the loading scene still covers it and the
    // finish is reported only within the next 200 ms.
    EXPECT_TRUE(Scenes::Find("Main") && Scenes::Find("Loading") && finished.empty());
    Advance(200ms);
    EXPECT_THAT(finished, ElementsAre("Main"));
    EXPECT_EQ(service->GetActiveSceneName(), "Main");
}

TEST_F(SceneService, ARestartAbandonsALoadThatAPauseHasFrozen) {
    service->LoadScene("LobbyV2");
    Time::SetScale(0);
    Advance(1s);
    // Unlike the second request in the test above, this one is not dropped: it replaces the load
    // that stands still, and "LobbyV2" never reports a finish even when time runs again.
    service->LoadScene("Preload");
    Time::SetScale(1);
    Advance(1s);
    EXPECT_THAT(finished, ElementsAre("Preload"));
}

/// A back-end that logs anybody in but never says who he is.
class StartUpLogin : public GameTest {
protected:
    struct Nameless final : backend::ILoggedInUserService {
        Observable<backend::UserCredential> GetUserCredential() override {
            // A start-up that waited for the credential would hang here, so both tests below would
            // find no finish.
            return rx::Never<backend::UserCredential>();
        }
        Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return rx::Never<std::string>(); }
        Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return rx::Return(); }
    };
    struct Screen final : Component, backend::ILoginScreenView {
        void Show() override { isShown = true; }
        void Hide() override { isShown = false; }
        Observable<Unit> OnLogin() override { return logins; }

        Subject<> logins;
        bool isShown = false;
    };

    StartUpLogin() { Provider::Set<backend::ILoggedInUserService>(std::make_shared<Nameless>()); }

    const std::vector<Unit>& Begin() {
        auto& object = Object::Create("Login");
        auto& runtime = object.Add<UserRuntime>();
        runtime.loginScreenView = screen = object.Add<Screen>();
        return Record(runtime.Initialize());
    }

    Ref<Screen> screen;
};

TEST_F(StartUpLogin, ANewPlayerGoesOnOnceLoggedInWithoutWaitingForHisName) {
    const auto& finished = Begin();
    Step();
    EXPECT_TRUE(screen->isShown);
    screen->logins.OnNext();
    EXPECT_THAT(finished, ElementsAre(Unit()));
    EXPECT_FALSE(screen->isShown);
    EXPECT_TRUE(backend::UserLoginProvider::GetIsNewUser());
}

TEST_F(StartUpLogin, AKnownPlayerIsLoggedInAgainASecondLaterWithoutWaitingForHisName) {
    // The stored nickname is the only difference from the test above, and it makes the player a
    // known one who never sees the login screen.
    backend::UserLoginProvider::UserLoginService()->SetNickname("Ada");
    const auto& finished = Begin();
    Advance(900ms);
    // The two checks bracket the delay: nothing at 900 ms, done by 1100 ms.
    EXPECT_THAT(finished, IsEmpty());
    Advance(200ms);
    EXPECT_THAT(finished, ElementsAre(Unit()));
    EXPECT_THAT(Logged(LogType::Warning), ::testing::Contains("ReLogin"));
    EXPECT_FALSE(screen->isShown);
}

}  // namespace
}  // namespace velmora::foundation
