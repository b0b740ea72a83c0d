#pragma once

#include <string>

namespace velmora::round {

/// Grants coins earned in play, as many as the purse's soft limit allows, and tracks the grant under
/// `trackedSource`. Returns the coins granted.
int GrantEarnedCoins(int earned, const std::string& source, const std::string& trackedSource);

}  // namespace velmora::round
