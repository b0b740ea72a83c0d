/*
 * Answers no to both headset questions, through a validator that the locator hands out.
 */
#include "backend/api/platform_validator.h"

#include "foundation/locator/provider.h"

namespace velmora::backend {
namespace {

/// This build runs on no headset.
class CurrentPlatformValidator final : public ICurrentPlatformValidator {
public:
    bool IsQuest2() const override { return false; }
    bool IsQuestPro() const override { return false; }
};

}  // namespace

std::shared_ptr<ICurrentPlatformValidator> PlatformValidationProvider::GetPlatformValidator() {
    // Callers see the interface alone, so another implementation can be named here without any
    // change on their side.
    return Provider::Service<ICurrentPlatformValidator, CurrentPlatformValidator>(
        "PlatformValidationProvider.ICurrentPlatformValidator");
}

}  // namespace velmora::backend
