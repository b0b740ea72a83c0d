#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace velmora::foundation {

struct XrDisplay {
    /// From 0 to 1.
    float foveatedRenderingLevel = 0;
};

struct XrInput {
    Subject<> recenterRequested;
};

/// A request to another app of the headset.
struct Intent {
    std::string package;
    std::string className;
    std::string action;
    std::map<std::string, std::string> extras;
};

/// What the game needs of a headset. On a desktop it has no displays and no inputs, and an intent is only logged.
class Xr final : public System {
public:
    static Xr& Get() { return World::Get<Xr>(); }

    std::vector<std::shared_ptr<XrDisplay>> displays;
    std::vector<XrInput> inputs;
    Subject<bool> inputFocusChanged;
    Subject<bool> wornChanged;

    /// The packages that have a launch intent.
    std::vector<std::string> launchablePackages{"com.oculus.vrshell"};
    Subject<Intent> activityStarted;

    std::optional<Intent> GetLaunchIntent(const std::string& package) const;
    void StartActivity(const Intent& intent) const;
};

}  // namespace velmora::foundation
