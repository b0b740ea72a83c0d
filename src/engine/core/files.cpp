/*
 * Reads and replaces whole files, and knows the folders they live in. A write goes to a draft
 * beside the target, is synced, and only then renamed over it, so a failure on the way leaves the
 * old file as it was. The data directory is shared by the whole process and must be set before a
 * path is asked for.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

fs::path dataDirectory;

bool WriteAndSync(int descriptor, std::string_view bytes) {
    // A write may take fewer bytes than offered, so the loop goes on with the rest; one
    // interrupted by a signal is tried again.
    while (!bytes.empty()) {
        const auto written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    return fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    // On Linux a directory can be opened as a stream too, so the kind is checked first.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    // In the same folder, since a rename is atomic only within one file system.
    const fs::path draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written = descriptor >= 0 && WriteAndSync(descriptor, bytes) && rename(draft.c_str(), file.c_str()) == 0;
    // Taken before close, which may overwrite errno.
    const std::error_code error(errno, std::system_category());
    if (descriptor >= 0) close(descriptor);
    if (!written) throw FileException(fmt::format("Cannot write {}: {}", file.string(), error.message()));
}

void SetFileAside(const fs::path& file) {
    std::error_code ignored;
    fs::rename(file, file.string() + ".damaged", ignored);
    Log::Warning("{} could not be read and was set aside", file.filename().string());
}

fs::path ProgramDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void DataDirectory::Set(fs::path directory) { dataDirectory = std::move(directory); }

fs::path DataDirectory::Path(std::string_view file) {
    if (dataDirectory.empty()) throw InvalidOperationException("No data directory has been set");
    // Appending an empty name would add a trailing slash to the directory.
    return file.empty() ? dataDirectory : dataDirectory / file;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "vantrel-XXXXXX";
    // mkdtemp writes the chosen letters over the X's, so name holds the real path afterwards.
    if (!mkdtemp(name.data())) throw FileException("Cannot make " + name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

}  // namespace velmora
