/*
 * Creates the data directory, locks it through a descriptor held for the object's lifetime, and
 * names it to DataDirectory only once the lock is won.
 */
#include "engine/device/data_directory_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace velmora {
namespace fs = std::filesystem;

DataDirectoryLock::DataDirectoryLock(const fs::path& directory) {
    std::error_code ignored;
    // A failure here shows up in the access check that follows.
    fs::create_directories(directory, ignored);
    // Closing on exec keeps a started program from inheriting the descriptor, and with it the
    // lock.
    descriptor_ = access(directory.c_str(), W_OK) == 0 ? open(directory.c_str(), O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor_ < 0) {
        throw FileException(
            fmt::format("The data directory {} cannot be written ({})", directory.string(), std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(descriptor_);
        throw FileException(
            fmt::format("Another running game is using {}; choose another with --data-dir", directory.string()));
    }
    DataDirectory::Set(fs::absolute(directory));
}

// Closing the descriptor releases the lock.
DataDirectoryLock::~DataDirectoryLock() { close(descriptor_); }

fs::path DataDirectoryLock::Default(std::string_view program) {
    // A relative path is passed over.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / program;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / program;
}

}  // namespace velmora
