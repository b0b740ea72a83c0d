#pragma once

#include "mobile/settings/confirmation_popup.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {

/// Where the settings are opened, which decides the ways out that they offer.
enum class SettingsPlace { Lobby, SinglePlay, Match };

/// The settings popup under `scene`, and the button that opens it, which is left to the caller to place.
ui::Button& AddSettings(Object& scene, kit::Parent buttonParent, SettingsPlace place);

/// A hidden popup that asks a question. Its buttons are named "<name> yes" and "<name> no".
mobile::ConfirmationPopupView& AddConfirmation(Object& scene, const std::string& name, std::string_view titleKey,
                                               std::string_view textKey);

}  // namespace velmora::scenes
