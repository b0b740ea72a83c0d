#include "backend/api/user_login.h"
#include "commerce/api/leaderboards.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/boards/gate_screens.h"
#include "round/screens/leaderboard_screen.h"
#include "scenes/booth/layout.h"
#include "scenes/lobby/lobby_parts.h"
#include "scenes/places/lounge.h"
#include "scenes/play/play.h"
#include "scenes/round/boards.h"
#include "scenes/round/page.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "support/offscreen_window.h"

namespace velmora::scenes {
namespace {

using commerce::LeaderboardScores;

/// The widest names that the nickname rule lets through: twenty of its widest letters.
const std::array<std::string, 3> WidestNames{std::string(20, 'W'), std::string(20, 'M'), "WMWMWMWMWMWMWMWMWMWM"};

// Goes round the three names, so any index from zero up is valid: index 4 gives the second name.
// Neighbouring rows therefore get different names.
std::string Widest(int index) { return WidestNames[std::size_t(index) % WidestNames.size()]; }

/// Answers on a later frame, as the server does.
struct Ranking final : commerce::IGetScores {
    explicit Ranking(LeaderboardScores page) : page(std::move(page)) {}
    Observable<LeaderboardScores> Execute() override { return rx::Return(page).DelayFrames(); }
    LeaderboardScores page;
};

/// A month in which everybody, the player too, has one of the widest names, and the scores run to five digits.
LeaderboardScores WideMonth(int player) {
    LeaderboardScores page;
    // Scores fall by 900 a rank, from 98100 at rank 1 to 90000 at rank 10, so each of them has
    // five digits.
    for (int rank = 1; rank <= 10; ++rank) page.scores.push_back({rank, Widest(rank - 1), 99000 - 900 * rank, false});
    // The neighbours take the ranks next to the player's, so player must be at least 2 for the
    // upper one to have a real rank.
    page.playerScore = {player, Widest(0), 1200, true};
    page.upperPlayerScore = {player - 1, Widest(1), 1400, false};
    page.lowerPlayerScore = {player + 1, Widest(2), 1000, false};
    return page;
}

// Signs the player in under the first of the widest names, for the sign that greets him.
struct Login final : backend::ILoggedInUserService {
    Observable<backend::UserCredential> GetUserCredential() override {
        return rx::Return(backend::UserCredential{.userId = "7", .displayName = Widest(0)});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }
};

struct ScreenSize {
    int width, height;
};

/// The boards that show players' names, each seen from the camera that reads it, with the widest names on them, on the
/// largest and the smallest screen.
class LongNames : public GameTest, public testing::WithParamInterface<ScreenSize> {
protected:
    /// The window is made once the board stands, and only one a test: its letters are drawn from that window's atlas.
    const OffscreenWindow& Window() {
        if (!window_) window_.emplace(GetParam().width, GetParam().height);
        return *window_;
    }
    std::string ShotName(std::string_view board) const {
        // The board and the screen's width make the name, such as "long_names_ranking_960", so the
        // shots of the two sizes do not overwrite each other.
        return fmt::format("long_names_{}_{}", board, GetParam().width);
    }

    void Look(const Pose& from, float fieldOfView) {
        auto& eye = Object::Create("Camera").SetPose(from).Add<Camera>();
        eye.fieldOfView = fieldOfView;
        Step();
    }

    /// Every name under `root` that shows is drawn whole and at 16 pixels or more, as on a 1280x720 screen.
    static void ExpectNamesReadable(Object& root, std::string_view where, int least) {
        int names = 0;
        for (const auto& words : root.GetAllInChildren<ui::Text>()) {
            // Texts are recognised by their object being called "Name". Empty ones are rows
            // without a player and are not counted.
            if (words->GetObject().Name() != "Name" || words->GetText().empty()) continue;
            ++names;
            auto& rect = ui::Rect::Of(words->GetObject());
            const Vec2 room = rect.LaidOutSize();
            // The fitted size is in layout units. Multiplying it by the box's height on the screen
            // over its laid-out height gives pixels, and 720 over the screen's height brings them
            // to the common scale. Size 20 in a box 30 units high that covers 30 pixels is 20
            // pixels, which on a screen 540 high counts as 26.7.
            const float pixels =
                words->FittedSize(room) * rect.ScreenBox().Size().y / room.y * 720 / float(Screen::Height());
            EXPECT_TRUE(words->IsWhole(room)) << where << ": " << words->GetText();
            EXPECT_GE(pixels, 16) << where << ": " << words->GetText();
        }
        // Without this a board that shows no names at all would pass, since the loop would have
        // nothing to check.
        EXPECT_GE(names, least) << where;
    }

private:
    std::optional<OffscreenWindow> window_;
};

TEST_P(LongNames, EveryRowOfTheLobbysRankingsAndTheOfficerOfTheMonthShowTheWidestNamesWhole) {
    // Both rankings use the same interface and are told apart by the name they are registered
    // under. The player is 12th in one, below the ten listed ranks, and 3rd in the other, among
    // them.
    Provider::Set<commerce::IGetScores>(std::make_shared<Ranking>(WideMonth(12)), "LeaderboardProvider.GetScores");
    Provider::Set<commerce::IGetScores>(std::make_shared<Ranking>(WideMonth(3)),
                                        "LeaderboardProvider.GetMultiplayerScores");
    Object::Create("Lobby", [](Object& scene) { AddRankingBoard(*AddLounge(scene).root.Parent()); });
    Look(lounge::LeaderboardView.spot.ToPose(), lounge::LeaderboardView.fieldOfView);
    // The ranking answers on a later frame, so a few must pass before the rows have names.
    Step(3);
    auto& board = *Scenes::FindObject("Ranking board");
    Window();
    Step();
    // Ten rows and the month's best.
    ExpectNamesReadable(board, "single play", 11);
    Window().Shoot(ShotName("ranking"));
    // Switching the toggle brings up the other ranking, which again needs frames for its answer
    // before it is measured.
    Scenes::FindObject("Match ranking")->Get<ui::Toggle>()->SetOn(true);
    Step(5);
    ExpectNamesReadable(board, "matches", 11);
    Window().Shoot(ShotName("ranking_matches"));
}

TEST_P(LongNames, TheWelcomeSignShowsTheWidestNameWholeFromTheMenu) {
    // Registered before the lobby is built, so the sign gets this name and not that of another
    // login service.
    Provider::Set<backend::ILoggedInUserService>(std::make_shared<Login>());
    Object::Create("Lobby", [](Object& scene) { AddWelcome(*AddLounge(scene).root.Parent()); });
    Look(lounge::MenuView.spot.ToPose(), lounge::MenuView.fieldOfView);
    Step(3);
    Window();
    Step();
    ExpectNamesReadable(*Scenes::FindObject("Welcome"), "the welcome sign", 1);
    Window().Shoot(ShotName("welcome"));
}

TEST_P(LongNames, TheGatesResultBoardShowsThreeWidestNamesWholeInTheRoundAndAfterTheFlights) {
    using enum multiplayer::MultiplayerMatchState;
    RemoteValues remoteValues;
    Ref<Object> booth;
    Object::Create("Hall", [&](Object& hall) {
        booth = hall.AddChild("Booth");
        AddGateBoards(*booth, 1);
    });
    Look(layout::CameraNodes.back().spot.ToPose(), layout::CameraNodes.back().fieldOfView);
    multiplayer::MatchStateInformation match{.players = {Widest(0), Widest(1), Widest(2)}, .secondsLeft = 40};
    // Two of the three players get a count, and the one in the middle keeps the default, so rows
    // with and without passengers are both drawn.
    match.passengersTypeProcessed[0].safePassengers = 12;
    match.passengersTypeProcessed[2].safePassengers = 9;
    // The names are set before the state changes, so they are there when the board turns to a
    // phase.
    multiplayer::MultiplayerMatchProvider::GetMatchStateInformation().Set(match);
    auto& board = *booth->Find("Gate result board");
    Window();
    // One board shows names in two different phases, and each layout must have room for all three.
    for (const auto phase : {Round, FlightResults}) {
        multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState().Set({phase});
        Step(2);
        ExpectNamesReadable(board, EnumName(phase), 3);
        Window().Shoot(ShotName(fmt::format("gate_{}", EnumName(phase))));
    }
}

TEST_P(LongNames, TheWavesRankingShowsTheWidestNamesWholeFromWhereTheFlightsAreSeenOff) {
    Ref<round::ScreenLeaderboard> screen;
    Object::Create("Booth", [&](Object& booth) {
        auto& canvas = AddBoardCanvas(booth, "Result board", layout::ResultBoard, ResultBoardUnits.y);
        screen = AddLeaderboardPage(canvas, Bombs::With);
    });
    Look(layout::CameraNodes.back().spot.ToPose(), layout::CameraNodes.back().fieldOfView);
    // Rank 20 keeps the player and his neighbours, 19 and 21, well apart from the top rows, so
    // nobody is shown twice and seven names are expected.
    round::WaveScoreAndLeaderboard wave{.waveScore = 1200, .leaderboardScores = WideMonth(20)};
    // The scores are handed straight to the page, so no ranking service or waiting for an answer
    // is needed here.
    screen->ShowScores(wave);
    Window();
    Step(2);
    // Four of the top, then the player between his neighbours.
    ExpectNamesReadable(screen->GetObject(), "the wave's ranking", 7);
    Window().Shoot(ShotName("wave_ranking"));
}

TEST_P(LongNames, TheNameOverAnotherPlayerShowsTheWidestNameWholeFromTheNextDesk) {
    // The replica can be instantiated by its key only after the match's replicas are registered.
    RegisterMatchReplicas();
    Window();
    auto& eye = Object::Create("Eye");
    eye.Add<Camera>().fieldOfView = layout::CameraNodes.front().fieldOfView;
    const InstanceHandle replica = Assets::Instantiate("replicas/player", nullptr, Pose{{0, 0, 4}, {}});
    Step(2);
    const Ref<Object> tag = replica.Result()->Find("Name");
    // No match is running to give the replica a name, so it is written into the tag by hand.
    tag->GetInChildren<ui::Text>()->SetText(Widest(0));
    // The eye stands three units to the side of the player at a height of 1.6, and is turned along
    // the line from there to the tag. The tag's position is read after frames have run, once it
    // has been placed.
    const Vec3 desk{-3, 1.6f, 4};
    eye.SetPose({desk, LookRotation(tag->Position() - desk)});
    Step(2);
    ExpectNamesReadable(*tag, "the name tag", 1);
    Window().Shoot(ShotName("name_tag"));
}

TEST_P(LongNames, TheFlightBoardOverTheBeltShowsTheWidestNamesWholeFromTheDesk) {
    using enum multiplayer::MultiplayerMatchState;
    RemoteValues remoteValues;
    Ref<Object> booth;
    Object::Create("Hall", [&](Object& hall) {
        booth = hall.AddChild("Booth");
        AddGateBoards(*booth, 0);
    });
    // The first camera node is the view from the desk. The result board above is read from the
    // last node instead.
    Look(layout::CameraNodes.front().spot.ToPose(), layout::CameraNodes.front().fieldOfView);
    // The names go in before the round begins, as in the result board's test, and the flight board
    // must show all three at once.
    multiplayer::MultiplayerMatchProvider::GetMatchStateInformation().Set(
        {.players = {Widest(0), Widest(1), Widest(2)}, .secondsLeft = 40});
    multiplayer::MultiplayerMatchProvider::CurrentMultiplayerState().Set({Round});
    Window();
    Step(2);
    ExpectNamesReadable(*booth->Find("Gate flight board"), "the flight board", 3);
    Window().Shoot(ShotName("flight_board"));
}

// The size becomes part of each test's name, such as 960x540, so a failure tells which screen it
// was on. Names drawn from it must differ between the sizes.
INSTANTIATE_TEST_SUITE_P(Screens, LongNames, testing::Values(ScreenSize{1280, 720}, ScreenSize{960, 540}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace velmora::scenes
