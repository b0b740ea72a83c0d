/*
 * Sets the frame rate, the quality level and the foveated rendering for a headset.
 */
#include "foundation/headset/headset_set_up.h"

#include "backend/api/platform_validator.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "foundation/headset/xr.h"

namespace velmora::foundation {
namespace {
// Leaves about 11.1 ms for a frame.
constexpr int HeadsetFrameRate = 90;
}

void OculusSetUpRuntime::SetUpOculus() {
    Log::Info("[OculusSetUpRuntime] Initialize OculusSetUpRuntime");
    Device::Get().verticalSync = false;
    Device::Get().targetFrameRate = HeadsetFrameRate;
    const auto validator = backend::PlatformValidationProvider::GetPlatformValidator();
    // The "or" binds tighter than the conditional: either of the two models gets level 0, and
    // other devices get 1.
    Screen::SetQualityLevel(validator->IsQuest2() || validator->IsQuestPro() ? 0 : 1);
}

void FoveationStarter::Start() {
    const auto& displays = Xr::Get().displays;
    // The count also guards front(), which needs a display to be there.
    if (displays.size() == 1) displays.front()->foveatedRenderingLevel = 1;
}

}  // namespace velmora::foundation
