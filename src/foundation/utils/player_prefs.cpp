#include "foundation/utils/player_prefs.h"

#include "engine/device/preferences.h"

namespace velmora::foundation {

bool PlayerPrefsWrapper::HasKey(std::string_view key) const { return Preferences::HasKey(key); }
std::string PlayerPrefsWrapper::GetString(std::string_view key) const { return Preferences::GetString(key); }
void PlayerPrefsWrapper::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }
void PlayerPrefsWrapper::SetString(std::string_view key, std::string_view json) { Preferences::SetString(key, json); }
void PlayerPrefsWrapper::SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
void PlayerPrefsWrapper::Save() { Preferences::Save(); }

int PlayerPrefsWrapper::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::GetInt(key, defaultValue);
}

}  // namespace velmora::foundation
