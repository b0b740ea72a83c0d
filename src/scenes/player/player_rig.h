#pragma once

#include "engine/ui/canvas.h"
#include "mobile/camera/cinematic_controller.h"
#include "mobile/hands/primary_interactor.h"
#include "mobile/hands/secondary_interactor.h"

namespace velmora::scenes {

/// The parts of the player that a scene wires to its own things.
struct PlayerRig {
    /// At the officer's feet. Moving it to another seat takes the camera nodes along.
    Object& root;
    Camera& camera;
    mobile::MobileInput& input;
    mobile::MobilePrimaryInteractor& primaryHand;
    mobile::MobileSecondaryInteractor& secondaryHand;
    mobile::CinematicController& cinematics;
    /// The screen that the rig's buttons are on. Its top edge and its bottom left corner are free.
    ui::Canvas& screen;
    /// On that screen, shown only while a wave is played.
    Object& waveControls;
};

/// The officer at a booth: camera and ears, both hands, the seven camera nodes, and the camera and verdict buttons.
PlayerRig AddPlayerRig(Object& scene, Vec3 boothOrigin = {});

}  // namespace velmora::scenes
