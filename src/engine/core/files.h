#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// After a crash the file is whole, old or new. Only its owner may read it. Throws FileException.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged" with a warning, so that a fresh one can take its place.
void SetFileAside(const std::filesystem::path& file);

/// The folder of the running executable.
std::filesystem::path ProgramDirectory();

/// Where this player's files are kept.
class DataDirectory {
public:
    static void Set(std::filesystem::path directory);
    static std::filesystem::path Path(std::string_view file = "");
};

/// A fresh folder that is removed with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmora
