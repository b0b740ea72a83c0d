#pragma once

#include "scenes/round/boards.h"

namespace velmora {
class Animator;
}

namespace velmora::round {
class GameStateController;
}

namespace velmora::scenes {

/// All of single play that is neither people nor tools: the state machine, its boards, the music and the announcer.
/// On-screen tutorial panels join the result's `screenView->mobileScreens`, and the glass wall its
/// `explodingWindowsView`.
round::GameStateController& AddRound(Object& booth, Bombs bombs);

/// The six pieces, of which the game's own and the ambient one start with the scene.
void AddRoundMusic(Object& scene);
void AddAnnouncer(Object& scene);

/// Has the plane follow the round. Its animator knows round::AnimatorConstants' plane triggers.
void MakePlaneFly(Animator& plane);
/// Has the door swing about its object's origin when a passenger is led away.
void MakeDetentionDoorSwing(Object& hinge, float openYaw);

}  // namespace velmora::scenes
