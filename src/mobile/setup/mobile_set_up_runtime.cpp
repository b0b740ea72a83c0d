/*
 * Asks for 90 frames per second with vertical sync off, and for the highest quality level, in a
 * single start-up step.
 */
#include "mobile/setup/mobile_set_up_runtime.h"

#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace velmora::mobile {
namespace {

constexpr int FramesPerSecond = 90;

}  // namespace

Observable<Unit> MobileSetUpRuntime::Initialize() {
    return rx::Call([] {
        Log::Info("[MobileSetUpRuntime] Initialize MobileSetUpRuntime");
        Device::Get().verticalSync = false;
        Device::Get().targetFrameRate = FramesPerSecond;
        Screen::SetQualityLevel(Screen::HighestQuality);
    });
}

}  // namespace velmora::mobile
