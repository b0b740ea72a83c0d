#pragma once

#include "engine/interaction/interactable.h"

namespace velmora::scenes {

// The other games' props on the desk, each locked until its game's page has been visited. Their popups go on the
// scene's screen.

/// A boxing glove that punches the passenger at the desk.
Interactable& AddTuskarooGlove(Object& scene, Object& booth);
/// A bat that is swung across the passenger at the desk.
Interactable& AddMirrowackBat(Object& scene, Object& booth);

}  // namespace velmora::scenes
