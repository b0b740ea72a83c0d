#pragma once

#include <filesystem>

namespace velmora {

/// Makes a folder the data directory, and keeps other running games out of it.
class DataDirectoryLock {
public:
    /// Throws one clear line when it cannot be written or another game holds it.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    /// The desktop's place for a program's data.
    static std::filesystem::path Default(std::string_view program);

private:
    int descriptor_;
};

}  // namespace velmora
