/*
 * Reads the version from the build and the locale from the environment, and hands web addresses to
 * xdg-open.
 */
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/text.h"

namespace velmora {

std::string_view Device::GameVersion() { return VANTREL_VERSION; }

std::string Device::Locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* set = std::getenv(variable);
        const std::string_view value = set ? set : "";
        // Cuts off encoding and modifier: "de_DE.UTF-8" leaves "de_DE", returned as "de-DE". An
        // empty, "C" or "POSIX" value passes the question to the next variable.
        const std::string_view name = value.substr(0, value.find_first_of(".@"));
        if (!name.empty() && name != "C" && name != "POSIX") return text::Replace(name, "_", "-");
    }
    return "en-US";
}

bool Device::OpenAddress(const std::string& address) {
    if (!text::IsWebAddress(address)) {
        Log::Warning("Only http and https addresses are opened");
        return false;
    }
    Log::Info("Opening {}", address);
    // Counts as success although nothing is shown.
    if (!Get().opensAddresses) return true;

    // The address is an argument of its own, and no shell reads it.
    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        Log::Warning("No program was found to open an address with");
        return false;
    }
    // Collects the finished child so that it does not stay a zombie, without holding up the frame.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace velmora
