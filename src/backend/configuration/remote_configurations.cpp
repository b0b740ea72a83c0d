/*
 * Serves remote values as text, with typed readers on each Configuration. A sync posts the
 * player's data, turns the answer into key and value pairs and passes them to Store, which fills
 * both synced_ and the preferences. Lookups go to synced_ first, filled from the preferences when
 * it is empty, and then to the defaults.
 */
#include "backend/configuration/remote_configurations.h"

#include "backend/web/request_log.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace velmora::backend {
namespace {

// The kind brings its own article, as in "an int". The message names the key and not the value.
[[noreturn]] void Reject(const Configuration& configuration, std::string_view kind) {
    throw BadConfigurationParseException(fmt::format("Configuration with key [{}] is not {}", configuration.key, kind));
}

template <class Number>
Number ParseNumber(const Configuration& configuration, std::string_view kind) {
    std::string digits(text::Trim(configuration.value));
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is therefore
    // refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    // Commas count as group marks: "1,234.5" reads as 1234.5. An int with a comma is refused.
    if constexpr (std::floating_point<Number>) std::erase(digits, ',');

    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, so "12px" and, for an int, "3.5" are malformed. This check
    // comes first: "99999999999" passes it as an int and is then reported as out of range.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) Reject(configuration, kind);
    if (error != std::errc()) {
        throw OutOfRangeException(fmt::format("Configuration with key [{}] is out of range", configuration.key));
    }
    return number;
}

Error SyncFailure(const HttpWebResponseError& error) {
    return UnableToSyncConfigurationsException(fmt::format(
        "Cannot get client configuration, cause: {} Error Message: {}", MaskedBody(error.response.body), error.what()));
}

/// A null value counts as absent, so that its key falls back to the default.
std::vector<Configuration> ReadConfigurations(const JsonObject& answer) {
    std::vector<Configuration> configurations;
    for (const auto& [key, value] : answer.ToDictionary()) {
        if (!value.Is(Json::Kind::Null)) configurations.push_back({key, PlainText(value)});
    }
    return configurations;
}

}  // namespace

bool Configuration::AsBool() const {
    const auto word = text::ToLower(text::Trim(value));
    if (word != "true" && word != "false") Reject(*this, "a bool");
    return word == "true";
}

int Configuration::AsInt() const { return ParseNumber<int>(*this, "an int"); }
float Configuration::AsFloat() const { return ParseNumber<float>(*this, "a float"); }
double Configuration::AsDouble() const { return ParseNumber<double>(*this, "a double"); }

std::optional<Configuration> RemoteConfigurationsService::GetConfiguration(std::string_view key) {
    // The cache is read at the first lookup, not at construction, and again while there are no
    // synced values.
    if (synced_.empty()) synced_ = ReadCache();
    // The order gives synced values precedence; even an empty synced text hides the default.
    for (const Values* values : {&synced_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) {
            return Configuration{found->first, found->second};
        }
    }
    return std::nullopt;
}

Observable<std::vector<Configuration>> RemoteConfigurationsService::SyncConfigurations(const std::string& userId,
                                                                                       PlatformType platform,
                                                                                       std::string_view version,
                                                                                       std::string_view countryIso,
                                                                                       std::string_view tag) {
    const auto body = JsonObject::Create()
                          .Add("version", version)
                          .Add("platform", text::ToLower(EnumName(platform)))
                          .Add("country", countryIso)
                          .Add("tag", tag);
    // Set when the call is made, so a request that fails settles the attempt count too.
    hasSynced_ = true;
    const auto request = root_.Request(HttpMethod::Post, "/games/:gameId/users/:userId/parameters-value", userId);
    const auto answer = ThrowOn(request.Send(body), {{HttpStatusCode::AnyError, SyncFailure}}).Retry(attempts_);
    // Store runs after the answer has been read in full, which is why a failed sync leaves the old
    // values alone.
    return ReadBody(answer, ReadConfigurations).Do([self = shared_from_this()](const auto& all) { self->Store(all); });
}

RemoteConfigurationsService::Values RemoteConfigurationsService::ReadCache() {
    Values values;
    try {
        for (const JsonObject entry : JsonArray<JsonObject>::FromJson(Preferences::GetString(PlayerPrefsKey, "[]"))) {
            values[entry.GetText("Key")] = entry.GetText("Value");
        }
        return values;
    } catch (const Exception&) {
        // Entries read before the error are dropped as well. Deleting the key lets the next read
        // start from "[]" instead of failing again.
        Log::Warning("The cached remote values are unreadable and were dropped");
        Preferences::DeleteKey(PlayerPrefsKey);
        return {};
    }
}

void RemoteConfigurationsService::Store(const std::vector<Configuration>& configurations) {
    // Clearing first lets a key that the new answer lacks fall back to its default.
    synced_.clear();
    const auto cache = JsonArray<JsonObject>::Create();
    for (const auto& [key, value] : configurations) {
        synced_[key] = value;
        cache.Add(JsonObject::Create().Add("Key", key).Add("Value", value));
    }
    Preferences::SetString(PlayerPrefsKey, cache.ToString());
}

}  // namespace velmora::backend
