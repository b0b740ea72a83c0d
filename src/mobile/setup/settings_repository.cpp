/*
 * Keeps the music and sound switches in the device preferences as integers, 1 for on and 0 for
 * off.
 */
#include "mobile/setup/settings_repository.h"

#include "engine/device/preferences.h"

namespace velmora::mobile {
namespace {

constexpr auto MusicKey = "IsMusicOn";
constexpr auto SfxKey = "IsSFXOn";

// A key never saved reads as 1, so both switches start on.
bool IsOn(std::string_view key) { return Preferences::GetInt(key, 1) > 0; }

}  // namespace

bool PlayerPrefSettingsRepository::IsMusicOn() const { return IsOn(MusicKey); }

bool PlayerPrefSettingsRepository::IsSFXOn() const { return IsOn(SfxKey); }

void PlayerPrefSettingsRepository::SaveMusicOn(bool isOn) { Preferences::SetInt(MusicKey, isOn); }

void PlayerPrefSettingsRepository::SaveSFXOn(bool isOn) { Preferences::SetInt(SfxKey, isOn); }

}  // namespace velmora::mobile
