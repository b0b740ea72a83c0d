#include <algorithm>
#include <set>

#include "drive/officer.h"
#include "drive/steps.h"
#include "engine/ui/rect.h"
#include "round/api/tutorial.h"
#include "round/screens/screen_names.h"
#include "round/screens/screen_view.h"
#include "waves/api/waves_provider.h"

namespace velmora::drive {
namespace {

using round::ScreenNames;
using Boards = std::set<std::string>;

constexpr auto LongestBreak = 180s;

std::string ShownBoard() {
    const auto view = Scenes::FindComponent<round::ScreenView>();
    for (const auto& screen : view ? view->screens : std::vector<Ref<round::ScreenBase>>()) {
        if (screen->IsShown()) return screen->GetScreenName();
    }
    return "";
}

/// Sits through the boards after a wave until the next wave is announced, with a shot of each not seen before.
Boards WatchBoards(Driver& driver, Boards& seenBefore) {
    Boards shown;
    bool nextWave = false;
    CompositeDisposable watching;
    waves::WavesProvider::OnSpawnNewWaveEvent().Subscribe(watching, [&] { nextWave = true; });
    while (!nextWave) {
        driver.WaitFor("the next board", [&] { return nextWave || !shown.contains(ShownBoard()); }, LongestBreak);
        const std::string board = ShownBoard();
        shown.insert(board);
        if (board.empty() || nextWave || !seenBefore.insert(board).second) continue;
        if (!driver.WaitWhile([&] { return ShownBoard() == board; }, 2500ms)) driver.Shot(board);
    }
    return shown;
}

bool Overlap(Object& one, Object& other) {
    const Box a = ui::Rect::Of(one).ScreenBox(), b = ui::Rect::Of(other).ScreenBox();
    return !a.Within(b).IsEmpty();
}

void ExpectBoards(Driver& driver, const Boards& shown, std::initializer_list<const char*> expected) {
    for (const char* board : expected) driver.Expect(shown.contains(board), fmt::format("the board {}", board));
}

/// A fresh profile, through the four training passengers to the result.
const Scenario Tutorial("tutorial", [](Driver& driver) {
    ReachLobby(driver);
    driver.Shot("lobby");
    Officer officer(driver);
    driver.Tap("Play");
    const auto lesson = [&](std::string name) {
        driver.Expect(officer.AwaitPassenger() != nullptr, "another training passenger");
        driver.Wait(2s);
        driver.Shot(officer.shotName = std::move(name));
    };

    lesson("pockets");
    driver.Tap("Got it");
    driver.Expect(officer.SweepPockets() > 0, "something in the first passenger's pockets");
    officer.Stamp(false);
    officer.SeeOff();

    lesson("luggage");
    driver.Expect(officer.SearchLuggage(), "something forbidden in the second passenger's suitcase");
    officer.Stamp(false);
    officer.SeeOff();

    lesson("wanted");
    officer.CompareFace();
    officer.Stamp(false);
    officer.SeeOff();

    lesson("honest");
    driver.Tap("Got it");
    officer.Stamp(true);
    officer.SeeOff();

    // The last words of the training are still up when the shop between flights opens, and stay clear of it.
    driver.WaitFor("the in-game shop", [&] { return driver.CanTap("Buy shop.zombie"); }, 30s);
    driver.Wait(1s);
    const auto lastWords = Scenes::FindObject("hud.lesson_done");
    driver.Expect(lastWords && lastWords->IsActive(), "the end of the training beside the in-game shop");
    driver.Shot("last_words");
    driver.Expect(!Overlap(*lastWords, *Scenes::FindObject("Offer")), "the end of the training clear of the shop");

    Boards seen;
    ExpectBoards(driver, WatchBoards(driver, seen), {ScreenNames::MissionCompleted, ScreenNames::NextFlight});
    driver.Expect(round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::BasicMechanics),
                  "a trained officer");
});

/// Faultless waves, searching everybody. A long game must not grow: after 50 waves the game holds at most a tenth
/// more memory than after 5. Each is the median of five waves' readings, as one wave may hold a few megabytes more
/// than the next while its passengers come and go.
const Scenario Classic("classic", [](Driver& driver) {
    constexpr int Readings = 5, SettledWave = 5, LongGame = 50;
    constexpr double MostGrowth = 0.1;
    ReachLobby(driver);
    Officer officer(driver);
    StartClassicGame(driver);
    Boards seen;
    std::vector<std::size_t> settled, late;
    const auto median = [](std::vector<std::size_t> readings) {
        std::ranges::nth_element(readings, readings.begin() + readings.size() / 2);
        return readings[readings.size() / 2];
    };
    for (int wave = 1; wave <= driver.Options().waves; ++wave) {
        if (wave <= 2) officer.shotName = fmt::format("wave{}", wave);
        officer.PlayWave(Officer::Care::Thorough);
        ExpectBoards(driver, WatchBoards(driver, seen),
                     {ScreenNames::MissionCompleted, ScreenNames::Leaderboard, ScreenNames::NextFlight});
        if (wave >= SettledWave && wave < SettledWave + Readings) settled.push_back(driver.MemoryInUse());
        if (wave > LongGame - Readings && wave <= LongGame) late.push_back(driver.MemoryInUse());
        if (wave == LongGame) {
            const std::size_t before = median(settled), now = median(late);
            fmt::print("memory about wave {}: {} MB, about wave {}: {} MB\n", SettledWave, before >> 20, wave,
                       now >> 20);
            driver.Expect(double(now) <= double(before) * (1 + MostGrowth), "a game that does not grow");
        }
    }
});

/// The three ways to lose, each through the game over into a new game.
const Scenario Defeat("defeat", [](Driver& driver) {
    ReachLobby(driver);
    Officer officer(driver);
    StartClassicGame(driver);
    Boards seen;
    const auto loseTo = [&](const char* board) {
        const Ref<Object> lostGame = Scenes::Find("MainSkineable");
        const auto shown = WatchBoards(driver, seen);
        ExpectBoards(driver, shown, {board, ScreenNames::Leaderboard});
        driver.Expect(!shown.contains(ScreenNames::NextFlight) && !lostGame, "a new game in place of the next flight");
    };
    const auto giveEverybody = [&](bool approve) {
        while (officer.AwaitPassenger()) {
            const int wave = officer.WavesFinished();
            officer.PressVerdict(approve);
            officer.SeeOff();
            if (officer.WavesFinished() != wave) break;
        }
    };

    giveEverybody(true);
    loseTo(ScreenNames::DudivizaBreach);
    giveEverybody(false);
    loseTo(ScreenNames::MissFlight);
    driver.WaitFor(
        "the clock to run out", [&, wave = officer.WavesFinished()] { return officer.WavesFinished() > wave; }, 10min);
    loseTo(ScreenNames::TimesUp);
    driver.Expect(officer.AwaitPassenger() != nullptr, "a passenger in the new game");

    // Back in the lobby, the officer at the reception has a word of comfort.
    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene("LobbyV2");
    driver.WaitFor("a word of comfort", [&] { return driver.Shows("That flight got away!"); });
    driver.Wait(500ms);
    driver.Shot("comfort");
    driver.Expect(!driver.Shows("Ready for your shift?"), "no greeting for a newcomer");
});

}  // namespace
}  // namespace velmora::drive
