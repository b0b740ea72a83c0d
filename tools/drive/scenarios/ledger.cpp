#include "backend/platform/platform_services_provider.h"
#include "backend/resources/user_resources.h"
#include "backend/users/session_manager.h"
#include "drive/steps.h"

// Starts on the given data directory and prints what the server holds for its player: one line, "ledger <account>
// <name>=<amount>...", for a test that compares the lines of several starts.
namespace velmora::drive {
namespace {

const Scenario Ledger("ledger", [](Driver& driver) {
    ReachLobby(driver);
    const std::string account = backend::SessionManager::Default()->UserId();
    std::optional<std::vector<backend::UserResource>> held;
    CompositeDisposable waiting;
    backend::PlatformServicesProvider::UserResources()->SyncUserResources(account).Subscribe(
        waiting, [&](const auto& resources) { held = resources; });
    driver.WaitFor("the server's account of the player", [&] { return held.has_value(); });

    std::vector<std::string> amounts;
    for (const auto& resource : *held) amounts.push_back(fmt::format("{}={}", resource.name, resource.amount));
    std::ranges::sort(amounts);
    fmt::print("ledger {} {}\n", account, fmt::join(amounts, " "));
});

}  // namespace
}  // namespace velmora::drive
