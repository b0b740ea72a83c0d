#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

// The two build-wide switches.
namespace velmora::foundation {

enum class Environment { PRODUCTION, DEVELOPMENT, QA, STAGING };

/// Which back-end and analytics accounts the game talks to, and how much it logs.
class CurrentEnvironment {
public:
    static Environment Value() { return value_; }
    static void Set(Environment environment) { value_ = environment; }

private:
    static inline Environment value_ = Environment::PRODUCTION;
};

enum class Platform { OCULUS, MOBILE };
enum class PlatformGroup { CLASSIC_PLATFORM, XR_PLATFORM };

/// The headset edition or the touch edition. Nothing assigns it in the game, so the build is the touch edition.
class CurrentPlatform {
public:
    /// The touch edition until something says otherwise.
    static Platform Value() {
        if (!platformValue_) platformValue_ = Platform::MOBILE;
        return *platformValue_;
    }
    static void Set(Platform platform) { platformValue_ = platform; }
    static bool IsMobile() { return Value() == Platform::MOBILE; }
    static bool IsVrPlatform() { return Value() == Platform::OCULUS; }
    static bool IsPlatformOnPlatformGroup(PlatformGroup group) {
        const auto& members = groups_.at(group);
        return std::ranges::find(members, Value()) != members.end();
    }

    static std::vector<Platform> ClassicGroupPlatforms() { return {Platform::MOBILE}; }
    static std::vector<Platform> XRGroupPlatforms() { return {Platform::OCULUS}; }

private:
    static inline std::optional<Platform> platformValue_;
    static inline const std::map<PlatformGroup, std::vector<Platform>> groups_{
        {PlatformGroup::CLASSIC_PLATFORM, ClassicGroupPlatforms()},
        {PlatformGroup::XR_PLATFORM, XRGroupPlatforms()},
    };
};

}  // namespace velmora::foundation
