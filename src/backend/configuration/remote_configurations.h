#pragma once

#include <map>

#include "backend/platform/platform_services.h"

namespace velmora::backend {

using BadConfigurationParseException =
    NamedException<"Velmora.Platform.RemoteConfigurations.Domain.BadConfigurationParseException">;
using UnableToSyncConfigurationsException =
    NamedException<"Velmora.Platform.RemoteConfigurations.UnableToSyncConfigurationsException">;

enum class PlatformType { Android, Ios };

/// One remote value. It travels as text, and its reader says what it is.
struct Configuration {
    std::string key;
    std::string value;

    const std::string& AsString() const { return value; }
    // A malformed text throws BadConfigurationParseException, a number that does not fit OutOfRangeException. The
    // decimal mark is the point.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
};

/// The values that the back-end chooses for this player. Until a sync succeeds they are those of the last run.
class RemoteConfigurationsService : public std::enable_shared_from_this<RemoteConfigurationsService> {
public:
    static constexpr std::string_view PlayerPrefsKey = "platform_remote_configurations_cached";

    explicit RemoteConfigurationsService(PlatformServices root) : root_(std::move(root)) {}

    /// The synced value, or else the key's default.
    std::optional<Configuration> GetConfiguration(std::string_view key);
    void SetDefaultConfiguration(const std::string& key, const Json& value) { defaults_[key] = PlainText(value); }

    /// Replaces all values, here and in the preferences. A failure changes nothing.
    Observable<std::vector<Configuration>> SyncConfigurations(const std::string& userId, PlatformType platform,
                                                              std::string_view version, std::string_view countryIso,
                                                              std::string_view tag);
    /// Counts the first attempt. The count is settled by the first sync, and later changes are not heard.
    void SetRequestRetryAttempts(int attempts) {
        if (!hasSynced_) attempts_ = attempts;
    }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Values ReadCache();
    void Store(const std::vector<Configuration>& configurations);

    PlatformServices root_;
    int attempts_ = 2;
    bool hasSynced_ = false;
    Values synced_;
    Values defaults_;
};

}  // namespace velmora::backend
