#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/world.h"

namespace velmora {

/// Where secrets are kept: a file encrypted under a random key of this installation, both for their owner's eyes only.
/// A change is on the disk when its call returns.
class ProtectedStorage final : public System {
public:
    /// Each realm has a file of its own in the directory, so what one server gave is never shown to another. Until this
    /// is called the values live in memory only. A file that cannot be decrypted is set aside.
    static void Open(const std::filesystem::path& directory, std::string_view realm);

    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

private:
    void Write() const;

    std::filesystem::path file_;
    std::string key_;
    Json values_ = Json::Object();
};

}  // namespace velmora
