#pragma once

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

/// The headset edition or the touch edition.
class CurrentPlatform {
public:
    static Platform Value() { return value_; }
    static void Set(Platform platform) { value_ = platform; }
    static bool IsMobile() { return value_ == Platform::MOBILE; }
    static bool IsVrPlatform() { return value_ == Platform::OCULUS; }
    static bool IsPlatformOnPlatformGroup(PlatformGroup group) {
        return group == PlatformGroup::XR_PLATFORM ? IsVrPlatform() : IsMobile();
    }

private:
    static inline Platform value_ = Platform::MOBILE;
};

}  // namespace velmora::foundation
