#pragma once

#include "scenes/booth/layout.h"

namespace velmora {
class Animator;
class Object;
}  // namespace velmora

namespace velmora::round {
class ExplodingWindowsView;
}

// What moves beyond the glass wall, whatever the weather.
namespace velmora::scenes {

/// A plane on its stand, following a controller of content/animation/places/apron.anim.
Animator& AddPlane(Object& parent, Vec3 stand, std::string_view controller = "apron/plane");
/// The plane of the first booth's gate, with the bridge that leads to it and the vehicles that serve it.
Animator& AddPlaneAtGate(Object& hall);

/// The panes of the glass wall, which burst when a plane blows up.
round::ExplodingWindowsView& AddWindows(Object& hall);
/// The special forces, who come running when it has.
void AddSquad(Object& hall);

}  // namespace velmora::scenes
