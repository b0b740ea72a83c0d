/*
 * Reads the settings asset, turns each entry into a function that yields its value, and looks
 * values up by id. Read picks the form of an entry by the keys it has, and Single also serves
 * overrides. The static methods of NimbelApplicationSettings share the one asset that Asset()
 * loads on first use, so later lookups see an Override.
 */
#include "foundation/settings/application_settings.h"

#include <algorithm>

#include "foundation/settings/environment.h"

namespace velmora::foundation {
namespace {

SettingValue ReadValue(const ContentNode& node) {
    switch (node.Raw().GetKind()) {
        case Json::Kind::Bool: return node.As<bool>();
        // The JSON kind fixes the variant's type and Get<T> does not convert, so a setting stored
        // as an integer makes Get<float> throw.
        case Json::Kind::Integer: return node.As<int>();
        case Json::Kind::Real: return node.As<float>();
        case Json::Kind::Object: return Assets::Get<ObjectTemplate>(node.Get<std::string>("template"));
        default: return node.As<std::string>();
    }
}

}  // namespace

ScriptableNimbelSetting ScriptableNimbelSetting::Single(std::string id, SettingValue value) {
    ScriptableNimbelSetting setting;
    setting.Id = std::move(id);
    setting.choose_ = [value = std::move(value)] { return value; };
    return setting;
}

ScriptableNimbelSetting ScriptableNimbelSetting::Read(const ContentNode& entry) {
    ScriptableNimbelSetting setting;
    setting.Id = entry.Get<std::string>("Id");
    if (entry.Find("Production")) {
        setting.kind_ = "Environment ";
        setting.choose_ = [production = ReadValue(entry["Production"]), qa = ReadValue(entry["Qa"]),
                           development = ReadValue(entry["Development"])] {
            // Looked up on each GetValue, so a later change of environment takes effect. STAGING
            // and DEVELOPMENT both get the development value.
            const auto environment = CurrentEnvironment::Value();
            return environment == Environment::PRODUCTION ? production
                   : environment == Environment::QA       ? qa
                                                          : development;
        };
    } else if (entry.Find("Android")) {
        setting = Single(setting.Id, ReadValue(entry[entry.Get("IgnoreEditor", true) ? "Android" : "Editor"]));
        // Set after the assignment above, which replaces the whole setting and would wipe the
        // kind.
        setting.kind_ = "Platform ";
    } else {
        setting = Single(setting.Id, ReadValue(entry["value"]));
    }
    return setting;
}

std::string ScriptableNimbelSetting::GetName() const {
    // In the order of SettingValue's alternatives, since index() picks the name; a new alternative
    // needs its name at the same position.
    constexpr const char* TypeNames[] = {"Boolean", "Int32", "Single", "String", "ObjectTemplate"};
    return kind_ + TypeNames[GetValue().index()];
}

ScriptableNimbelSettings ScriptableNimbelSettings::Read(const ContentNode& file) {
    ScriptableNimbelSettings asset;
    for (const auto& entry : file["Settings"].Items()) asset.Add(ScriptableNimbelSetting::Read(entry));
    return asset;
}

bool ScriptableNimbelSettings::Contains(std::string_view settingId) const {
    return std::ranges::find(Settings, settingId, &ScriptableNimbelSetting::Id) != Settings.end();
}

const ScriptableNimbelSetting& ScriptableNimbelSettings::GetSettingOrFail(std::string_view settingId) const {
    const auto found = std::ranges::find(Settings, settingId, &ScriptableNimbelSetting::Id);
    if (found == Settings.end()) throw Exception(fmt::format("No value found with id: {}", settingId));
    return *found;
}

void NimbelApplicationSettings::Override(std::string id, SettingValue value) {
    auto& settings = Asset().Settings;
    // Removes all entries with this id, because the first match counts and a leftover would hide
    // the one appended. References from GetSettingOrFail may no longer be valid afterwards.
    std::erase_if(settings, [&](const auto& setting) { return setting.Id == id; });
    settings.push_back(ScriptableNimbelSetting::Single(std::move(id), std::move(value)));
}

ScriptableNimbelSettings& NimbelApplicationSettings::Asset() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static auto asset = [] {
        const auto file = fmt::format("{}.json", ScriptableNimbelSettingsPath);
        if (!Content::Exists(file)) {
            throw Exception(
                "No ApplicationSettings.asset is created in Resources. Use the MenuItem under Velmora-Settings");
        }
        return ScriptableNimbelSettings::Read(Content::ReadJson(file));
    }();
    return asset;
}

}  // namespace velmora::foundation
