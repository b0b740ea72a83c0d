#include "commerce/api/leaderboards.h"
#include "commerce/api/user_resources.h"
#include "commerce/resources/user_resource_runtime.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"

namespace velmora::commerce {
namespace {

using testing::ElementsAre;

class Coins : public BackendTest {
protected:
    Coins() { LogIn(); }

    void StartUp() { Await(Object::Create("Runtime").Add<UserResourceRuntime>().Initialize()); }
    int OnTheServer() {
        Settle();
        Await(UserResourcesProvider::GetSynchronizeUserResources()->Execute());
        return purse->GetCurrentAmount("Coins");
    }

    AnalyticsRecorder analytics;
    std::shared_ptr<IUserResourceService> purse = UserResourcesProvider::GetUserResourceService();
};

TEST_F(Coins, EarningsShowAtOnceStopAtTheLimitAndReachTheServer) {
    StartUp();
    const auto& seen = Record(UserResourcesProvider::OnUserResourceIncreaseEvent().Select(
        [this] { return purse->GetCurrentAmount("Coins"); }));
    EXPECT_EQ(purse->TryIncrementBy("Coins", -5, "wave_result"), 0);
    EXPECT_EQ(purse->TryIncrementBy("Coins", 4990, "wave_result"), 4990);
    EXPECT_EQ(purse->TryIncrementBy("Coins", 30, "wave_result"), 10);
    EXPECT_EQ(purse->TryIncrementBy("Coins", 30, "wave_result"), 0);
    purse->IncrementBy("Coins", 100, "shop");
    EXPECT_THAT(seen, ElementsAre(4990, 5000, 5100));
    EXPECT_EQ(OnTheServer(), 5100);

    purse->DecrementBy("Coins", 600);
    EXPECT_EQ(OnTheServer(), 4500);
    EXPECT_EQ(analytics.User()["coins_balance"], Json(4500));
}

TEST_F(Coins, CanBeEarnedAfterAFailedStartUp) {
    const auto& initialized = Record(UserResourcesProvider::OnResourcesInitialized());
    StopServer();
    StartUp();
    EXPECT_TRUE(initialized.empty());

    StartServer();
    EXPECT_EQ(purse->TryIncrementBy("Coins", 40, "wave_result"), 40);
    EXPECT_EQ(OnTheServer(), 40);
}

class Rankings : public BackendTest {
protected:
    Rankings() { LogIn("Ada & Co"); }

    AnalyticsRecorder analytics;
    std::shared_ptr<ILeaderboardService> boards = LeaderboardProvider::GetLeaderboardService();
};

TEST_F(Rankings, GainsAddUpOnThisMonthsBoardOnly) {
    EXPECT_FALSE(Await(LeaderboardProvider::GetScoresAction()->Execute()).playerScore.HasUser());
    for (const int gain : {1200, 50}) Await(LeaderboardProvider::AddSingleplayerExpiringScoresAction()->Execute(gain));

    const LeaderboardScore own{1, "Ada & Co", 1250, true};
    const auto page = Await(LeaderboardProvider::GetScoresAction()->Execute());
    EXPECT_EQ(page.playerScore, own);
    EXPECT_THAT(page.scores, ElementsAre(own));
    EXPECT_FALSE(page.upperPlayerScore.HasUser());
    EXPECT_THAT(Await(boards->GetTop(3, LeaderboardProvider::GetLeaderboardScopesService()->GetCurrentScope())).scores,
                ElementsAre(own));
    EXPECT_TRUE(Await(LeaderboardProvider::GetMultiplayerScoresAction()->Execute()).scores.empty());
}

TEST_F(Rankings, ARefusalIsTriedThriceAndStopsOnlyThoseWhoAskedToKnow) {
    Inject("Score", 404, "no such board");
    Inject("adjacent-users", 500);
    Await(boards->AddExpiringScoreWith(5, "any"));
    EXPECT_EQ(Requests("addExpiringScore").size(), 3u);
    EXPECT_TRUE(Await(boards->GetScores("any")).scores.empty());
    EXPECT_THAT([&] { Await(boards->AddScoreWith(5, "any")); }, testing::ThrowsMessage<Exception>("no such board"));
    EXPECT_EQ(analytics.Events("tec_leaderboard_error").size(), 3u);
}

TEST_F(Rankings, JanuaryFollowsLastYearsDecember) {
    using namespace std::chrono;
    Calendar::Inject(sys_days(2026y / January / 15));
    EXPECT_EQ(LeaderboardProvider::GetLeaderboardScopesService()->GetCurrentScope(), "vantrel-1-2026");
    EXPECT_EQ(LeaderboardProvider::GetLeaderboardMultiplayerScopesService()->GetLastScope(),
              "vantrel-multiplayer-12-2025");
}

}  // namespace
}  // namespace velmora::commerce
