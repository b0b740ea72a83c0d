/*
 * Checks the player's account by starting the game repeatedly and comparing who is signed in
 * before and after. Starts share state only through the data directory, so each check depends on
 * which files the earlier steps left there. The first scenario counts guests and starts before it
 * removes anything, then takes files away one at a time; the second empties the directory for each
 * nickname.
 */
#include "backend/api/user_login.h"
#include "backend/users/session_manager.h"
#include "drive/steps.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "foundation/scene_service/scene_service.h"

namespace velmora::drive {
namespace {

backend::User Player() { return backend::SessionManager::Default()->RequireUser(); }

/// As the log of every start so far tells it.
int GuestsCreated() {
    const auto log = text::Split(ReadFile(DataDirectory::Path("vantrel.log")).value_or(""), '\n');
    return int(std::ranges::count_if(log, [](std::string_view line) {
        // The path must end there, so a POST to "/accounts/7" is not counted. A log that cannot be
        // read counts as 0.
        return text::Contains(line, "[REQ]>>> POST") && line.ends_with("/accounts");
    }));
}

// Gives the game no input between launch and lobby, unlike ReachLobby, so it gets through only
// when the start asks nothing of the player.
void ReturnUnasked(Driver& driver) {
    driver.Relaunch();
    driver.WaitForScene(foundation::scene_names::LobbyV2);
}

/// The account through a first start, a second, and the loss of each file that it stands on.
const Scenario Account("account", [](Driver& driver) {
    ReachLobby(driver);
    const auto first = Player();

    ReturnUnasked(driver);
    driver.Expect(Player() == first, "a second start resumes the session");
    driver.Expect(GuestsCreated() == 1, "the two starts create one guest between them");
    driver.Expect(backend::UserLoginProvider::GetSessionCount()->Execute() == 2, "both starts are counted");
    for (const char* file : {"vantrel.log", "preferences.json", "analytics.jsonl"}) {
        const auto written = ReadFile(DataDirectory::Path(file)).value_or("");
        driver.Expect(!text::Contains(written, first.credentials.accessToken) &&
                          !text::Contains(written, first.credentials.refreshToken),
                      fmt::format("no token is in {}", file));
    }

    std::filesystem::remove(DataDirectory::Path("preferences.json"));
    driver.Relaunch();
    ReachLobby(driver);
    driver.Expect(Player().id == first.id, "the account outlives the preferences");

    for (const char* file : {"server.sqlite", "protected/key"}) {
        // Taken afresh each round, because the first loss already changes the id. Measured against
        // the very first account, the second round would pass even if losing its file changed
        // nothing.
        const auto before = Player();
        std::filesystem::remove(DataDirectory::Path(file));
        ReturnUnasked(driver);
        driver.Expect(Player().id != before.id && Player().profile == before.profile,
                      fmt::format("without {} the player gets a new account under his nickname", file));
    }
});

/// Names that hold what a network failure says are still only names.
const Scenario Nicknames("nicknames", [](Driver& driver) {
    for (const char* nickname : {"Kessler", "Rosslyn"}) {
        // A new player on this device, with a server that has never seen him.
        driver.Relaunch([] {
            for (const auto& entry : std::filesystem::directory_iterator(DataDirectory::Path())) {
                if (entry.path().filename() != "vantrel.log") std::filesystem::remove_all(entry.path());
            }
        });
        ReachLobby(driver, nickname);
        driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
        // A failure message may come up after the menu does, so its absence means something only
        // after a pause.
        driver.Wait(5s);
        driver.Expect(Player().profile.name == nickname, fmt::format("the player called {}", nickname));
        driver.Expect(!driver.Shows("No connection"), fmt::format("{} in the lobby, not offline", nickname));
        driver.Shot(text::ToLower(nickname));
    }
});

}  // namespace
}  // namespace velmora::drive
