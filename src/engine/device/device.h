#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace velmora {

/// What the game may ask of the machine it runs on.
class Device final : public System {
public:
    static Device& Get() { return World::Get<Device>(); }

    bool verticalSync = true;
    /// Frames a second; 0 sets no limit.
    int targetFrameRate = 0;
    /// The pixels that an on-screen keyboard covers, from the bottom up. A desktop has none.
    int softKeyboardHeight = 0;
    /// Off unless a player is there, so that no test opens a browser.
    bool opensAddresses = false;

    static std::string_view GameVersion();
    /// The player's language and region as in "de-DE"; "en-US" when the system names none.
    static std::string Locale();

    /// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
    static bool OpenAddress(const std::string& address);
};

}  // namespace velmora
