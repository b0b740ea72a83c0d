#pragma once

#include "engine/ui/layout.h"
#include "scenes/hud/settings.h"
#include "scenes/player/player_rig.h"

namespace velmora::round {
class ScreenView;
}

namespace velmora::scenes {

struct Hud {
    /// The column in the top right corner, under the settings button. What is added to it stands below.
    ui::Layout& corner;
    ui::Canvas& forbiddenItems;
};

/// What every play scene lays over the rig's buttons: the settings, and the wave's forbidden items and wanted faces.
Hud AddHud(Object& scene, const PlayerRig& rig, SettingsPlace place, int slot = 0);

/// The panels and pointers of the first four passengers, and the button that skips them. The wand is the object
/// tagged as the scanner, so the booth's tools come first.
void AddTutorialOverlay(Object& scene, const PlayerRig& rig, const Hud& hud, round::ScreenView& screens);

}  // namespace velmora::scenes
