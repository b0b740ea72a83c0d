#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/content.h"

namespace velmora::foundation {

using SettingValue = std::variant<bool, int, float, std::string, std::shared_ptr<ObjectTemplate>>;

/// One entry of the settings asset: a single value, one for each environment, or one for each platform build.
class ScriptableNimbelSetting {
public:
    static ScriptableNimbelSetting Single(std::string id, SettingValue value);
    static ScriptableNimbelSetting Read(const ContentNode& entry);

    std::string Id;

    /// The kind of setting: "String", "Environment Int32", "Platform Boolean".
    std::string GetName() const;
    SettingValue GetValue() const { return choose_(); }

private:
    std::string kind_;
    std::function<SettingValue()> choose_;
};

/// The settings asset. Of two settings with one id, the earlier counts.
class ScriptableNimbelSettings {
public:
    static ScriptableNimbelSettings Read(const ContentNode& file);

    std::vector<ScriptableNimbelSetting> Settings;

    void Add(ScriptableNimbelSetting setting) { Settings.push_back(std::move(setting)); }
    bool Contains(std::string_view settingId) const;
    const ScriptableNimbelSetting& GetSettingOrFail(std::string_view settingId) const;

    template <class T>
    T Get(std::string_view settingId) const {
        const auto& setting = GetSettingOrFail(settingId);
        const SettingValue value = setting.GetValue();
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw InvalidCastException(fmt::format("The setting {} is of the kind {}", settingId, setting.GetName()));
    }
};

/// What differs between environments and builds, by id.
class NimbelApplicationSettings {
public:
    static constexpr std::string_view ScriptableNimbelSettingsPath = "Settings/ApplicationSettings";

    static std::string GetString(std::string_view id) { return Get<std::string>(id); }
    static bool GetBool(std::string_view id) { return Get<bool>(id); }
    static int GetInt(std::string_view id) { return Get<int>(id); }
    static float GetFloat(std::string_view id) { return Get<float>(id); }
    template <class T>
    static T Get(std::string_view id) {
        return Asset().Get<T>(id);
    }
    static bool Contains(std::string_view id) { return Asset().Contains(id); }

    /// For the rest of the run: the command line's word over the asset's.
    static void Override(std::string id, SettingValue value);

private:
    static ScriptableNimbelSettings& Asset();
};

}  // namespace velmora::foundation
