/*
 * Builds the lobby's ranking wall from made-up scores and checks which boards each platform gets,
 * what their rows say and where they stand on the screen. Every test starts with Build, which
 * chooses the platform, registers the two score sources and only then creates the scene; Rows then
 * reads the names back from a board. The platform is global state, so the fixture's destructor
 * puts it back to MOBILE for the tests that follow.
 */
#include "commerce/api/leaderboards.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "foundation/settings/environment.h"
#include "mobile/lobby/lobby_screens.h"
#include "multiplayer/lobby/lobby_leaderboard.h"
#include "round/scoring/ranking_item_view.h"
#include "scenes/lobby/lobby_parts.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"

namespace velmora::scenes {
namespace {

using commerce::LeaderboardScores;

struct Ranking final : commerce::IGetScores {
    explicit Ranking(std::optional<LeaderboardScores> page) : page(std::move(page)) {}
    Observable<LeaderboardScores> Execute() override {
        // A failure travels through the observable's error path and is not thrown out of Execute
        // itself.
        return page ? rx::Return(*page) : rx::Throw<LeaderboardScores>(std::runtime_error("no ranking"));
    }
    /// None: the ranking cannot be had.
    std::optional<LeaderboardScores> page;
};

// Ten leaders with scores from 4700 down to 2000, then the player with the places just above and
// below. Month("Ace", 12) gives Ace1 to Ace10, Ace11 with 140, Officer1 at 12 with 120 and Ace13
// with 100.
LeaderboardScores Month(std::string_view prefix, int player) {
    LeaderboardScores page;
    for (int rank = 1; rank <= 10; ++rank)
        page.scores.push_back({rank, fmt::format("{}{}", prefix, rank), 5000 - 300 * rank, false});
    page.playerScore = {player, "Officer1", 120, true};
    page.upperPlayerScore = {player - 1, fmt::format("{}{}", prefix, player - 1), 140, false};
    page.lowerPlayerScore = {player + 1, fmt::format("{}{}", prefix, player + 1), 100, false};
    return page;
}

/// The lobby's ranking wall in either edition, seen from where the lobby's camera stops before it.
class RankingWall : public GameTest {
protected:
    void Build(foundation::Platform platform, std::optional<LeaderboardScores> matches = Month("Pilot", 3)) {
        foundation::CurrentPlatform::Set(platform);
        // Both sources share one interface and are told apart by the name alone.
        Provider::Set<commerce::IGetScores>(std::make_shared<Ranking>(Month("Ace", 12)),
                                            "LeaderboardProvider.GetScores");
        Provider::Set<commerce::IGetScores>(std::make_shared<Ranking>(std::move(matches)),
                                            "LeaderboardProvider.GetMultiplayerScores");
        Object::Create("Lobby", [](Object& scene) {
            AddRankingBoard(*AddLounge(scene).root.Parent());
            scene.AddChild("Camera").SetPose(lounge::LeaderboardView.spot.ToPose()).Add<Camera>().fieldOfView =
                lounge::LeaderboardView.fieldOfView;
        });
        Step(3);
    }
    ~RankingWall() override { foundation::CurrentPlatform::Set(foundation::Platform::MOBILE); }

    template <class View>
    static std::vector<std::string> Rows() {
        // The view must exist, since it is used unchecked. Rows that are being destroyed can still
        // hang under the container after a reload, and would be listed beside the new ones without
        // the check.
        const auto view = Scenes::FindComponent<View>();
        std::vector<std::string> rows;
        for (const auto& row : view->rankingItemsContainer->Children())
            if (!row->IsBeingDestroyed())
                rows.push_back(row->template Get<round::RankingItemView>()->playerName->GetText());
        return rows;
    }
};

TEST_F(RankingWall, TheHeadsetShowsTwoColumnBoardsWhereThePhoneShowsItsOwn) {
    Build(foundation::Platform::OCULUS);
    EXPECT_FALSE(Scenes::FindComponent<mobile::MobileLobbyLeaderboardView>());
    // The board takes the first four of the ten leaders, then the player between his two
    // neighbours: seven rows.
    EXPECT_THAT(Rows<multiplayer::VRLobbyLeaderboardView>(),
                testing::ElementsAre("Ace1", "Ace2", "Ace3", "Ace4", "Ace11", "Officer1", "Ace13"));
    EXPECT_EQ(Rows<multiplayer::LobbyWithMultiplayerLeaderboardView>().size(), 7u);

    const OffscreenWindow window;
    window.Shoot("ranking_wall_headset");
    // Every word reads at 16 pixels or more from the camera that stops before the wall.
    for (const auto& words : Scenes::FindObject("Headset boards")->GetAllInChildren<ui::Text>()) {
        if (words->GetText().empty() || words->GetObject().Name() == "Icon") continue;
        auto& rect = ui::Rect::Of(words->GetObject());
        const Vec2 room = rect.LaidOutSize();
        // The fitted size is in layout units; the box's height on the screen over the room's
        // height turns it into pixels, and 720 over the screen's height restates them for a
        // 720-line screen. Size 20 in a room 40 high that covers 60 of 1080 lines gives 20 * 60 /
        // 40 * 720 / 1080 = 20.
        const float pixels =
            words->FittedSize(room) * rect.ScreenBox().Size().y / room.y * 720 / float(Screen::Height());
        EXPECT_GE(pixels, 16) << words->GetText();
    }
    const auto switching = Scenes::FindComponent<multiplayer::LobbyWithMultiplayerLeaderboardView>();
    switching->multiplayerToggle->SetOn(true);
    Step(20);
    EXPECT_EQ(Rows<multiplayer::LobbyWithMultiplayerLeaderboardView>().front(), "Pilot1");
    window.Shoot("ranking_wall_headset_matches");
}

TEST_F(RankingWall, TheHeadsetBoardsOnASmallScreen) {
    Build(foundation::Platform::OCULUS);
    const OffscreenWindow window(960, 540);
    window.Shoot("ranking_wall_headset_960");
    EXPECT_EQ(Rows<multiplayer::VRLobbyLeaderboardView>().size(), 7u);
}

TEST_F(RankingWall, TheMessageOfAFailedRankingStaysUnderTheOtherOnesRowsOnTheBoard) {
    Build(foundation::Platform::OCULUS, std::nullopt);
    const auto switching = Scenes::FindComponent<multiplayer::LobbyWithMultiplayerLeaderboardView>();
    // Visits the failing ranking just long enough for its message, then returns, so the message
    // and the other ranking's rows are on the board together.
    switching->multiplayerToggle->SetOn(true);
    Step(5);
    switching->singleplayerToggle->SetOn(true);
    Step(20);
    const OffscreenWindow window;
    window.Shoot("ranking_wall_headset_failed_matches");

    // These two stop the test, because the boxes below need a first and a last row and a visible
    // message.
    ASSERT_EQ(Rows<multiplayer::LobbyWithMultiplayerLeaderboardView>().size(), 7u);
    ASSERT_TRUE(switching->errorMessage->IsActive());
    const Box board = ui::Rect::Of(switching->GetObject()).ScreenBox();
    const Box message = ui::Rect::Of(*switching->errorMessage).ScreenBox();
    const Box switches = ui::Rect::Of(*switching->GetObject().Find("Rankings")).ScreenBox();
    const Box firstRow = ui::Rect::Of(*switching->rankingItemsContainer->Children().front()).ScreenBox();
    const Box lastRow = ui::Rect::Of(*switching->rankingItemsContainer->Children().back()).ScreenBox();
    // Screen origin bottom left: the rows under the switches, the message under the rows, and all on the board.
    EXPECT_LE(firstRow.max.y, switches.min.y);
    EXPECT_LE(message.max.y, lastRow.min.y);
    EXPECT_GE(message.min.y, board.min.y);
    EXPECT_LE(lastRow.max.y, board.max.y);
}

TEST_F(RankingWall, ThePhoneKeepsItsOwnBoard) {
    Build(foundation::Platform::MOBILE);
    EXPECT_TRUE(Scenes::FindComponent<mobile::MobileLobbyLeaderboardView>());
    EXPECT_FALSE(Scenes::FindComponent<multiplayer::VRLobbyLeaderboardView>());
}

}  // namespace
}  // namespace velmora::scenes
