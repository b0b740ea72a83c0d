#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "scenes/booth/layout.h"

namespace velmora {
class Animator;
}
namespace velmora::foundation {
class LocalizedAudioResource;
}

// The scenery of the bomb mode. Its views are the mode's to add.
namespace velmora::scenes {

struct BombDressing {
    /// Inactive. While active, the beacons turn, the hall is lit red and the siren sounds.
    Object& alarms;
    /// Knows "draw", "back" and "burning".
    Animator& weaponDrawer;
    /// They know "scared", "back" and "burning".
    std::vector<Ref<Animator>> civilians;
};

/// The classic environment, with alarms, a weapon drawer, and the special forces standing by.
BombDressing AddBombEnvironment(Object& scene, Object& booth);

struct NewsRoom {
    /// A camera at layout::Eye above `playerTarget` that looks straight along +Z sees it all with this.
    static constexpr float FieldOfView = 50;
    /// The screen to the reader's left, in the container's space: 3:2, as the result board is.
    static constexpr layout::Board Leaderboard{{{-1.85f, 1.95f, 3.9f}, -12}, {2.4f, 1.6f}};

    /// Inactive. Activating it starts the reader and her report, "news/bomb".
    Object& container;
    Object& playerTarget;
    /// The second is inactive.
    Object& screen1;
    Object& screen2;
    /// Draws the curtains on "loading".
    Animator& animator;
    /// The report, which plays when the room is shown.
    foundation::LocalizedAudioResource& narration;
};

/// A television studio, out of sight of the hall.
NewsRoom AddNewsRoom(Object& scene);

}  // namespace velmora::scenes
