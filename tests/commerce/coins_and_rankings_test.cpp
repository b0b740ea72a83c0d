/*
 * Exercises the coin purse, the leaderboards and the player's own picture on a board through their
 * providers. The purse and the boards talk to a test server: a test logs in, may inject refusals
 * or pages for a path, awaits an action and compares the result with what the analytics recorder
 * gathered. The picture comes from a small server that its fixture runs. Services, the ready flag
 * and the calendar are shared state that tests replace, so the order of setting up, stepping and
 * checking matters.
 */
#include "backend/api/user_login.h"
#include "backend/web/web_response.h"
#include "commerce/api/leaderboards.h"
#include "commerce/api/user_resources.h"
#include "commerce/leaderboards/display_own_picture.h"
#include "commerce/resources/user_resource_runtime.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/runtime/runtime.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"
#include "support/game_test.h"

namespace velmora::commerce {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Coins : public BackendTest {
protected:
    Coins() { LogIn(); }

    void StartUp() { Await(Object::Create("Runtime").Add<UserResourceRuntime>().Initialize()); }
    // Lets outstanding work settle before it pulls the amounts. In the other order the pull could
    // overtake a change still on its way and bring the balance from before it.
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
    // The amount is read when an event fires, so the list holds balances, not gains. Calls that
    // add nothing leave no entry, which is why five calls yield three.
    const auto& seen = Record(UserResourcesProvider::OnUserResourceIncreaseEvent().Select(
        [this] { return purse->GetCurrentAmount("Coins"); }));
    EXPECT_EQ(purse->TryIncrementBy("Coins", -5, "wave_result"), 0);
    EXPECT_EQ(purse->TryIncrementBy("Coins", 4990, "wave_result"), 4990);
    // The limit here is 5000: 4990 + 30 is cut to a gain of 10, and the next try gains 0. The
    // return value is what was really added.
    EXPECT_EQ(purse->TryIncrementBy("Coins", 30, "wave_result"), 10);
    EXPECT_EQ(purse->TryIncrementBy("Coins", 30, "wave_result"), 0);
    // IncrementBy takes no notice of that limit, so the balance goes on to 5100.
    purse->IncrementBy("Coins", 100, "shop");
    EXPECT_THAT(seen, ElementsAre(4990, 5000, 5100));
    EXPECT_EQ(OnTheServer(), 5100);

    purse->DecrementBy("Coins", 600);
    EXPECT_EQ(OnTheServer(), 4500);
    EXPECT_EQ(analytics.User()["coins_balance"], Json(4500));
}

TEST_F(Coins, CanBeEarnedAfterAFailedStartUp) {
    const auto& initialized = Record(UserResourcesProvider::OnResourcesInitialized());
    // The server goes down after the login and before the start-up. The await in StartUp still
    // returns, and the missing event is the sign that the amounts did not arrive.
    StopServer();
    StartUp();
    EXPECT_TRUE(initialized.empty());

    StartServer();
    EXPECT_EQ(purse->TryIncrementBy("Coins", 40, "wave_result"), 40);
    EXPECT_EQ(OnTheServer(), 40);
}

class Rankings : public BackendTest {
protected:
    // playerId is the first member, so the login is over before the recorder and the leaderboard
    // service are created. Moving the field below them would change that order.
    Rankings() : playerId(LogIn("Ada & Co")) {}

    const std::string playerId;

    AnalyticsRecorder analytics;
    std::shared_ptr<ILeaderboardService> boards = LeaderboardProvider::GetLeaderboardService();
};

TEST_F(Rankings, GainsAddUpOnThisMonthsBoardOnly) {
    EXPECT_FALSE(Await(LeaderboardProvider::GetScoresAction()->Execute()).playerScore.HasUser());
    // Two gains sent one after the other, 1200 + 50, must end up as one row of 1250 and not as the
    // better of the two.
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
    // This await returns although the server refuses: after three requests the score is given up
    // and the error is only reported. GetScores likewise turns its error into an empty page, while
    // AddScoreWith passes the exception on to the caller.
    Await(boards->AddExpiringScoreWith(5, "any"));
    EXPECT_EQ(Requests("addExpiringScore").size(), 3u);
    EXPECT_TRUE(Await(boards->GetScores("any")).scores.empty());
    EXPECT_THAT([&] { Await(boards->AddScoreWith(5, "any")); }, testing::ThrowsMessage<Exception>("no such board"));
    // What is swallowed is reported with its trace, which shows what failed; what the caller gets, with its message.
    const auto reported = [&](std::string_view method) {
        // The first event of that method is taken. A method without one yields the word none, so a
        // missing report fails with a readable difference.
        for (const auto& event : analytics.Events("tec_leaderboard_error"))
            if (event["method"] == Json(method)) return event["error"].AsString();
        return std::string("none");
    };
    EXPECT_EQ(reported("AddExpiringScoreWith"), "Velmora.Exception: no such board");
    EXPECT_THAT(reported("GetScores"), testing::StartsWith("Velmora.Web.Client.Error.HttpWebResponseError: "));
    EXPECT_EQ(reported("AddScoreWith"), "no such board");
    EXPECT_EQ(analytics.Events("tec_leaderboard_error").size(), 3u);
}

TEST_F(Rankings, ARefusalsSecretsReachNeitherItsMessageNorItsReport) {
    // One secret lies inside a nested object and one at the top level. Both values end in -secret,
    // so a single search finds either.
    Inject("Score", 403, R"({"reason":"closed","user":{"accessToken":"a-secret"},"password":"p-secret"})");
    try {
        Await(boards->UpdateScoreWith(5, "any"));
        ADD_FAILURE() << "The score went through";
    } catch (const backend::PlainHttpError& refusal) {
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr(R"("reason":"closed")"), Not(HasSubstr("-secret"))));
        // The body stays as the server sent it, so code that reports a refusal has to use what()
        // and not body.
        EXPECT_THAT(refusal.body, AllOf(HasSubstr("a-secret"), HasSubstr("p-secret")));
    }
    Await(boards->AddExpiringScoreWith(5, "any"));
    const auto& reports = analytics.Events("tec_leaderboard_error");
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports)
        EXPECT_THAT(report["error"].AsString(), AllOf(HasSubstr("closed"), Not(HasSubstr("-secret"))));
}

TEST_F(Rankings, AnswersAreReadAsTheBackEndWritesThem) {
    // position and nickname are pasted in as raw JSON, so the caller supplies the quotes or the
    // bare null; id gets its quotes from the format. Doubled braces are fmt's escape for single
    // ones.
    const auto entry = [](std::string_view position, std::string_view nickname, std::string_view id) {
        return fmt::format(R"({{"position": {}, "userData": {{"nickName": {}, "userId": "{}"}}, "score": 10}})",
                           position, nickname, id);
    };
    // A position past the 32-bit range keeps its low bits; only the player's own id, in its own case, is his.
    const std::string list =
        fmt::format("[{}, {}]", entry("4294967298", R"("Bo")", playerId), entry("3", "null", text::ToUpper(playerId)));
    Inject("adjacent-users", 200, fmt::format(R"({{"userRanking": {{"userRanking": {}}}}})", list), 1);
    const auto page = Await(boards->GetScores("any"));
    // 4294967298 is 2^32 + 2, which leaves 2. A null nickname reads as an empty string. The second
    // row shows the case rule only while the player's id contains a lower-case letter, as ToUpper
    // changes nothing otherwise.
    EXPECT_THAT(page.scores, ElementsAre(LeaderboardScore{2, "Bo", 10, true}, LeaderboardScore{3, "", 10, false}));
    EXPECT_FALSE(page.playerScore.HasUser());
    EXPECT_EQ(page.playerScore.position, 0);

    // The top's key is read whatever its case.
    Inject("global-ranking", 200, fmt::format(R"({{"UserRanking": {}}})", list), 1);
    EXPECT_THAT(Await(boards->GetTop(2, "any")).scores, testing::SizeIs(2));

    // A page that is no page reaches whoever asked, unreported.
    Inject("adjacent-users", 200, R"({"userRanking": {"userRanking": [{"position": 1, "score": 5}]}})", 1);
    // The entry lacks userData. A refused request gives an empty page, but an answer that cannot
    // be read is thrown.
    EXPECT_THROW(Await(boards->GetScores("any")), Exception);
    EXPECT_TRUE(analytics.Events("tec_leaderboard_error").empty());
}

TEST_F(Rankings, JanuaryFollowsLastYearsDecember) {
    using namespace std::chrono;
    Calendar::Inject(sys_days(2026y / January / 15));
    // Going back from month 1 has to wrap to 12 and lower the year as well; plain subtraction
    // would give month 0 of 2026.
    EXPECT_EQ(LeaderboardProvider::GetLeaderboardScopesService()->GetCurrentScope(), "vantrel-1-2026");
    EXPECT_EQ(LeaderboardProvider::GetLeaderboardMultiplayerScopesService()->GetLastScope(),
              "vantrel-multiplayer-12-2025");
}

/// A player whose profile has a picture at this address, or none.
struct Pictured final : backend::ILoggedInUserService {
    explicit Pictured(std::string url) : url(std::move(url)) {}

    Observable<backend::UserCredential> GetUserCredential() override {
        ++asked;
        return rx::Return(backend::UserCredential{.userId = "7", .displayName = "Ada", .imageUrl = url});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }

    std::string url;
    int asked = 0;
};

/// Two by three pixels of the signs' yellow.
constexpr std::string_view SmallPicture{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x03\x08"
    "\x02\x00\x00\x00\x36\x88\x49\xd6\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\x7f\xc4\x16\x88\x18"
    "\x50\x28\x00\x82\xa1\x0c\x01\xca\xca\x80\xa8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73};

/// The player's own picture on a board, fetched from a server of pictures once the game is ready.
class OwnPicture : public GameTest {
protected:
    /// The picture that the board shows for the player once it has tried to fetch his, from this address.
    std::shared_ptr<Texture> ShownFor(const std::string& url) {
        const auto player = std::make_shared<Pictured>(url);
        Provider::Set<backend::ILoggedInUserService>(player);
        // The flag outlives a call, and this helper runs several times in one test, so it is
        // lowered before the board is created. Left raised, it would let the board ask at once.
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(false);
        Ref<ui::Image> image;
        Object::Create("Board", [&](Object& board) {
            image = board.Add<ui::Image>();
            // The image starts with the scene's texture, so an unchanged pointer at the end means
            // that nothing replaced it.
            image->texture = sceneOwn;
            board.Add<DisplayOwnPicture>().image = image;
        });
        Step(2);
        EXPECT_EQ(player->asked, 0) << "asked before the game is ready";
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        Step();
        // Blocks until answers are in, then steps a frame so that they can be acted on, and
        // repeats while requests remain.
        while (net::HttpTransport::Get().IsBusy()) {
            net::HttpTransport::Get().WaitForAnswers();
            Step();
        }
        Step(2);
        EXPECT_EQ(player->asked, 1);
        return image->texture;
    }

    TemporaryDirectory serverData;
    // Knows a single path; others get a 404. The picture is copied from a view of explicit length
    // because its bytes contain zeros, at which a C string would end.
    server::Server pictures{{.dataDirectory = serverData.Path(), .intercept = [](const server::Request& request) {
                                 if (request.path == "/ada.png")
                                     return server::Response{.body = std::string(SmallPicture),
                                                             .contentType = "image/png"};
                                 return server::Response{server::Status::NotFound, "gone"};
                             }}};
    std::shared_ptr<Texture> sceneOwn = std::make_shared<Texture>(4, 4);
};

TEST_F(OwnPicture, ReplacesTheScenesPictureOnlyWithOneThatArrived) {
    const auto fetched = ShownFor(pictures.Url() + "/ada.png");
    ASSERT_NE(fetched, sceneOwn);
    // A null texture would also differ from the scene's, so this is checked before the size is
    // read.
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Width(), 2);
    EXPECT_EQ(fetched->Height(), 3);

    // The touch edition's profiles have no picture; a lost one is no failure either.
    EXPECT_EQ(ShownFor(""), sceneOwn);
    EXPECT_EQ(ShownFor(pictures.Url() + "/lost.png"), sceneOwn);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora::commerce
