#pragma once

namespace velmora {

class Window;

/// Runs the world in the window on the wall clock, until the player or the game quits.
/// With `ignoreFocus` the world is not told when the window loses the focus.
void RunMainLoop(Window& window, bool ignoreFocus);

}  // namespace velmora
