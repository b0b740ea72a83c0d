#include <atomic>
#include <fstream>

#include "drive/steps.h"
#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "foundation/scene_service/scene_service.h"

// Every file of the data directory, damaged in the ways a full disk or a pulled plug damage files, while the game is
// stopped: each start must still reach the lobby, with no exception logged.
namespace velmora::drive {
namespace {

namespace fs = std::filesystem;

enum class Damage { Emptied, CutInHalf, Scrambled };

void Inflict(const fs::path& file, Damage damage) {
    const auto size = fs::file_size(file);
    switch (damage) {
        case Damage::Emptied: fs::resize_file(file, 0); break;
        case Damage::CutInHalf: fs::resize_file(file, size / 2); break;
        case Damage::Scrambled: {
            // The middle of the file, so that headers and their contents are both hit.
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            stream.seekp(std::streamoff(size / 3));
            for (std::uintmax_t i = 0; i < std::max<std::uintmax_t>(size / 3, 1); ++i) stream.put(char(0xA5 ^ i));
            break;
        }
    }
}

/// The files a start reads. The log is only ever appended to, and what lies set aside is never read again.
std::vector<fs::path> DataFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataDirectory::Path())) {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "vantrel.log" || name.find(".damaged") != std::string::npos) continue;
        files.push_back(fs::relative(entry.path(), DataDirectory::Path()));
    }
    std::ranges::sort(files);
    return files;
}

const Scenario DamagedData("damaged_data", [](Driver& driver) {
    std::atomic<int> serverFailures = 0;
    const LogHook hook([&](const LogEntry& entry) {
        serverFailures += entry.type == LogType::Error && entry.message.starts_with("The server failed");
    });
    ReachLobby(driver);
    driver.Relaunch();
    driver.WaitForScene(foundation::scene_names::LobbyV2);
    const auto files = DataFiles();
    driver.Expect(files.size() >= 3, "a data directory with the account, the settings and the server's database");

    for (const auto& file : files) {
        for (const auto damage : {Damage::Emptied, Damage::CutInHalf, Damage::Scrambled}) {
            fmt::print("{} {}\n", EnumName(damage), file.string());
            driver.Relaunch([&] {
                if (fs::exists(DataDirectory::Path() / file)) Inflict(DataDirectory::Path() / file, damage);
            });
            ReachLobby(driver);
            driver.Wait(2s);
            driver.Expect(serverFailures == 0, fmt::format("a server that serves after damage to {}", file.string()));
        }
    }
});

}  // namespace
}  // namespace velmora::drive
