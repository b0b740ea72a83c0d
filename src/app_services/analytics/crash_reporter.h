#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmora::app_services {

/// Notices crashes: a fatal signal leaves a marker in the data directory for the next run to find.
struct CrashlyticsUtils {
    /// From now on a crash leaves its marker.
    static void WatchForCrashes();
    /// True once for each crash.
    static bool DidCrashInPreviousExecution();
    [[noreturn]] static void ForceNativeCrash();

    static void SetUserId(const std::string& id);
    static void SetCustomKey(const std::string& key, std::string_view value);
};

/// For a button that tries the crash reporter out.
class ForceCrashComponent final : public Component {
public:
    [[noreturn]] void ForceCrash() { CrashlyticsUtils::ForceNativeCrash(); }
};

}  // namespace velmora::app_services
