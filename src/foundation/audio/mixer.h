#pragma once

#include "engine/audio/audio_mixer.h"

/// The game's mixer: its parameters, and the groups that they act on.
namespace velmora::foundation::mixer {

// The stored volumes, in decibels.
constexpr std::string_view MscMaster = "MSC_MASTER";
constexpr std::string_view SfxMaster = "SFX_MASTER";
// The on and off switches of the settings, in decibels.
constexpr std::string_view MscSwitch = "MSC_SWITCH";
constexpr std::string_view SfxSwitch = "SFX_SWITCH";
/// The pause's cutoff, in hertz.
constexpr std::string_view PauseMuffle = "PAUSE_MUFFLE";

inline constexpr AudioMixerGroup Music{{MscMaster, MscSwitch}, PauseMuffle};
/// Speech too.
inline constexpr AudioMixerGroup Effects{{SfxMaster, SfxSwitch}, PauseMuffle};
/// Buttons work in a pause, so they are heard in it.
inline constexpr AudioMixerGroup Interface{.volumeParameters = {SfxMaster, SfxSwitch}, .playsInPause = true};

}  // namespace velmora::foundation::mixer
