#pragma once

#include <memory>

namespace velmora::backend {

/// Tells which headset model the game runs on.
class ICurrentPlatformValidator {
public:
    virtual ~ICurrentPlatformValidator() = default;

    virtual bool IsQuest2() const = 0;
    virtual bool IsQuestPro() const = 0;
};

struct PlatformValidationProvider {
    static std::shared_ptr<ICurrentPlatformValidator> GetPlatformValidator();
};

}  // namespace velmora::backend
