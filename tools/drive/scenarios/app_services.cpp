#include "app_services/errors/error_handler.h"
#include "app_services/translation/text_tables.h"
#include "drive/steps.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "foundation/scene_service/scene_service.h"
#include "server/server.h"

namespace velmora::drive {
namespace {

void WaitForFailurePopup(Driver& driver, std::string_view title, std::string_view shot) {
    driver.AllowingExceptions([&] {
        driver.WaitFor(title, [&] { return driver.Shows(title); });
        driver.Wait(2s);
    });
    driver.Shot(shot);
}

void Restart(Driver& driver) {
    driver.Tap("RestartGame");
    driver.WaitFor("the game to start afresh", [] { return bool(Scenes::Find(foundation::scene_names::Preload)); });
    ReachLobby(driver);
    // A restart is a new session.
    DeclineOffer(driver);
    driver.Expect(Time::Scale() == 1 && !driver.CanTap("RestartGame"), "the game to run again");
}

void BreakSomething() {
    Object::Create("Trouble").KeepAcrossScenes().Add<app_services::ThrowExceptionAfterTimer>().timerSeconds = 0s;
}

const Scenario Errors("errors", [](Driver& driver) {
    ReachLobby(driver);
    BreakSomething();
    WaitForFailurePopup(driver, "Something went wrong", "error");
    Restart(driver);

    driver.Tap("Play");
    driver.WaitFor("the loading scene", [] { return bool(Scenes::Find(foundation::scene_names::Loading)); });
    BreakSomething();
    WaitForFailurePopup(driver, "Something went wrong", "error-while-loading");
    Restart(driver);

    const auto lines = text::Split(ReadFile(DataDirectory::Path("analytics.jsonl")).value_or(""), '\n');
    for (const auto service : {"amplitude", "appsflyer", "firebase"}) {
        const auto start = fmt::format(R"({{"service":"{}","name":"tec_velmora_push_install")", service);
        const auto count =
            std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); });
        driver.Expect(count == 1, fmt::format("the first install to reach {} once", service));
    }
});

const Scenario Offline("offline", [](Driver& driver) {
    server::ServerOptions options{.dataDirectory = DataDirectory::Path("late-server")};
    options.port = server::Server(options).Port();
    driver.AllowingExceptions([&] { driver.RelaunchAgainst(fmt::format("http://{}:{}", options.host, options.port)); });
    WaitForFailurePopup(driver, "No connection", "no-connection");

    const server::Server server(options);
    Restart(driver);
});

const Scenario German("german", [](Driver& driver) {
    const auto rows = app_services::ReadTextTables("texts");
    // A screen that goes by quickly is taken as soon as it shows.
    const auto look = [&](std::string_view shot, std::string_view expected, Seconds settle = 300ms) {
        driver.WaitFor(expected, [&] { return driver.Shows(expected); });
        driver.Wait(settle);
        for (const auto& row : rows)
            driver.Expect(!driver.Shows(text::ToUpper(row.key)), row.key + " to be translated");
        driver.Shot(shot);
    };

    // As when the game is started on a German system. The login comes before the start-up has finished, so it
    // is still in English; the language is chosen once the remote toggles are known.
    setenv("LANG", "de_DE.UTF-8", true);
    driver.Relaunch();
    ReachLobby(driver);
    look("lobby", "Spielen");
    driver.Tap("rating.open");
    look("rating", "Gefällt dir Vantrel?");
    driver.Tap("rating.rate_us");
    driver.Tap("Star4");
    look("stars", "Wie viele Sterne?");
    look("thanks", "Im Store bewerten");
    driver.Tap("rating.to_store");
    driver.WaitFor("the panel to close", [&] { return driver.CanTap("rating.open"); });

    // In a later run the rating is complete, and the rater's taser waits on the reception.
    driver.Relaunch();
    ReachLobby(driver);
    driver.WaitFor("the rater's taser", [] { return bool(Scenes::FindObject("taser")); });
    DeclineOffer(driver);
    look("reward", "Spielen");
    driver.Tap("Modes");
    look("modes", "Bis zu drei Beamte, je ein Gate: Wer urteilt am besten?");
    driver.Tap("Close modes");

    driver.Tap("Play");
    look("loading", "Lädt…", 0s);
    look("checkpoint", "Überspringen");
    // Turned as far to the left as it goes: the tool rack's sign, the longest of its kind in German.
    driver.Drag({1100, 200}, {100, 200}, 400ms);
    look("rack", "Premium-Werkzeug");
});

}  // namespace
}  // namespace velmora::drive
