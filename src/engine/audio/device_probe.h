#pragma once

namespace velmora {

/// Keeps the sound libraries from printing their own errors while they look for a device: a machine without a sound
/// card is no failure, and the game says so itself in one line. A level the user has set for the library stands.
void QuietDeviceProbing();

}  // namespace velmora
