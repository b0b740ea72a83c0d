#pragma once

#include <string>

namespace velmora::foundation {

/// The headset store's product pages.
struct OculusStore {
    static std::string GetAppId();
    static void OpenProductPage() { OpenProductPage(GetAppId()); }
    /// Only warns when the headset's shell is not there.
    static void OpenProductPage(const std::string& appId);
};

}  // namespace velmora::foundation
