#pragma once

#include <optional>
#include <string_view>

namespace velmora::round {

/// Keeps a high score on the device with its board's scope. It counts only while that board is last month's.
class PersistedHighScoreRepository {
public:
    std::optional<int> Get() const;
    /// A lower score never replaces one that counts.
    void Set(int score, std::string_view scope);
    void Clear();
};

}  // namespace velmora::round
