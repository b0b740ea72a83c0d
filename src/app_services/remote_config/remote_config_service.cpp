#include <fmt/format.h>

#include "app_services/api/remote_config.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services_provider.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"

namespace velmora::app_services {
namespace {

/// A decimal comma is tried first, so "1,000" is 1 while "1,000.5" is a thousand and a half.
float ParseFloat(std::string_view written) {
    written = text::Trim(written);
    if (written.starts_with('+')) written.remove_prefix(1);
    if (!text::Contains(written, ".")) {
        if (const auto value = text::Parse<float>(text::Replace(text::Replace(written, " ", ""), ",", ".")))
            return *value;
    }
    if (const auto value = text::Parse<float>(text::Replace(written, ",", ""))) return *value;
    throw FormatException(fmt::format("\"{}\" is not a number", written));
}

class RemoteConfigService final : public IRemoteConfigService {
public:
    std::string GetConfig(std::string_view remoteConfigId) const override {
        const auto entry = Find(remoteConfigId);
        return entry ? entry->value : "";
    }

    int GetIntConfig(std::string_view remoteConfigId) const override {
        const auto entry = Find(remoteConfigId);
        return entry ? entry->AsInt() : 0;
    }

    float GetFloatConfig(std::string_view remoteConfigId) const override {
        const auto entry = Find(remoteConfigId);
        return entry ? ParseFloat(entry->value) : 0;
    }

    std::optional<Json> GetJsonConfig(std::string_view remoteConfigId) const override {
        const auto written = GetConfig(remoteConfigId);
        if (written.empty()) return std::nullopt;
        auto value = Json::Parse(written);
        return value.Is(Json::Kind::Null) ? std::nullopt : std::optional(std::move(value));
    }

private:
    static std::optional<backend::Configuration> Find(std::string_view key) {
        return backend::PlatformServicesProvider::RemoteConfigurations()->GetConfiguration(key);
    }
};

}  // namespace

std::shared_ptr<IRemoteConfigService> RemoteConfigProvider::GetRemoteConfigService() {
    return Provider::Service<IRemoteConfigService, RemoteConfigService>();
}

}  // namespace velmora::app_services
