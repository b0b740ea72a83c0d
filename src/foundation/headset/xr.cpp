/*
 * Makes launch intents for listed packages and announces the finished ones through
 * activityStarted.
 */
#include "foundation/headset/xr.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace velmora::foundation {

std::optional<Intent> Xr::GetLaunchIntent(const std::string& package) const {
    if (std::ranges::find(launchablePackages, package) == launchablePackages.end()) return std::nullopt;
    // Class name, action and extras stay empty for the caller to fill in.
    return Intent{.package = package};
}

void Xr::StartActivity(const Intent& intent) const {
    // Printing the extras map relies on fmt/ranges.h.
    Log::Info("Intent {} for {}/{} with {}", intent.action, intent.package, intent.className, intent.extras);
    activityStarted.OnNext(intent);
}

}  // namespace velmora::foundation
